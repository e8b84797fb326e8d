#pragma once
// The definition of the window Form1: its own properties and one row per
// component, in the order the components are created. Positions and sizes
// are pixels at 96 dpi; texts are UTF-8.

#include "ui/controls/control_properties.h"

#include <QPoint>
#include <QSize>
#include <QStringList>

#include <string_view>
#include <vector>

namespace ui {

struct FormDefinition {
    const char* caption;
    QPoint outerPosition; // top-left corner of the frame on the screen
    QSize outerSize;      // frame and caption bar included
    QSize extent;         // the part of the client area the controls cover
};

struct ComponentDefinition {
    const char* name;
    ControlProperties properties;
    const char* text = "";   // caption or start text
    QStringList items = {};  // the list of a combo box, in list order
    int tabOrder = -1;       // -1: not a tab stop
    bool wordWrap = false;
};

const FormDefinition& Form1Definition();

// In the order the components are created: Label1 to Label8, SpeedButton1,
// ComboBox1 to ComboBox4, Button1, ComboBox5, Edit1, ComboBox6, Edit2. The
// timers have no row: all they have is their fixed 500 ms.
const std::vector<ComponentDefinition>& Form1Components();

// Which label captions which entry or result box: the label beside it, whose
// text is the box's accessible name, as a screen reader announces it.
//   ComboBox1..ComboBox5 -> Label1..Label5   Edit1 -> Label7
//   ComboBox6            -> Label6           Edit2 -> Label8
struct CaptionDefinition {
    const char* box;
    const char* label;
};

const std::vector<CaptionDefinition>& Form1Captions();

// The row of a component; a name without a row is a programming error.
const ComponentDefinition& Form1Component(std::string_view name);

} // namespace ui
