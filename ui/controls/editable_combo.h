#pragma once
// Makes a combo box editable without a completer: the box ends as
// setEditable(true) followed by setCompleter(nullptr) leaves it, without the
// completer QComboBox would build for the new edit line (a proxy model
// connected to the list) only to have it thrown away.
//   a box not yet editable -> editable: an edit line in the box's palette, the
//                             list's scroll bar as needed, the list drawn and
//                             framed as that of an editable box, the box at
//                             its size hint unless sized before; no completer
//
// QComboBox leaves a line that already has a completer as it is; the line
// comes with one idle completer, shared by all boxes, which is taken off again
// once the line is the box's.

class QComboBox;

namespace ui {

void MakeEditableWithoutCompleter(QComboBox& box);

} // namespace ui
