#pragma once
// An editable drop-down list with auto-completion against its items.
// (Stub: the change-event rules are being written.)

#include <QComboBox>
#include <QStringList>

namespace ui {

class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString Text() const;
    // A text set by the program raises no change event.
    void SetText(const QString& text);
    // The 0-based position of the selected item, -1 when none is selected.
    int ItemIndex() const;
    // Fills the list; no item is selected afterwards.
    void SetItems(const QStringList& items);

signals:
    // The user changed the text or the selected item (raised through RunHandler).
    void Change();
};

} // namespace ui
