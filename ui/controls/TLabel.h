#pragma once
// A caption on the window's face. It adds to QLabel: the text stands at the
// top left of its box (a second line follows only with word wrapping), and
// the label never takes the focus.

#include <QLabel>

namespace ui {

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);
};

} // namespace ui
