#pragma once
// A control of the window as the handlers reach it through Form1Binding:
// each front end's combo box and edit box is a TextControl, each of its
// delays a DelayControl. Texts are UTF-8.
//   SetUtf8Text(text) -> the control shows text; no change event is raised
//   Utf8Text()        -> what the control shows
//   ItemIndex()       -> a combo box's list position, -1 while no entry is
//                        selected; always -1 for an edit box
//   SetEnabled(true)  -> the delay armed (a delay already armed keeps its
//                        countdown); may throw calc::EOutOfResources
//   SetEnabled(false) -> the delay stopped

#include <string>

namespace rules {

class TextControl {
public:
    virtual std::string Utf8Text() const = 0;
    virtual void SetUtf8Text(const std::string& text) = 0;
    virtual int ItemIndex() const { return -1; }

protected:
    ~TextControl() = default;
};

class DelayControl {
public:
    virtual void SetEnabled(bool enabled) = 0;

protected:
    ~DelayControl() = default;
};

} // namespace rules
