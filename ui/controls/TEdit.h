#pragma once
// A one-line, editable text box with a sunken border. It adds to QLineEdit:
// no length limit (QLineEdit stops at 32767 characters). All text is selected
// when the box gets the focus from the keyboard, not from a mouse click,
// which is QLineEdit's own behaviour.

#include "rules/text_control.h"

#include <QLineEdit>

namespace ui {

class TEdit : public QLineEdit, public rules::TextControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);

    // The handlers' text (rules::TextControl).
    std::string Utf8Text() const override;
    void SetUtf8Text(const std::string& text) override;
};

} // namespace ui
