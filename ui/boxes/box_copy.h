#pragma once
// A message box copied to the clipboard as text, as the system's own boxes
// copy themselves on Ctrl+C and Ctrl+Insert: the caption, the text and the
// buttons between divider lines of 27 "-", one line each, every button
// followed by three spaces, each line ended by "\n".
//
//   "Вес обрешетки", "'abc' is not a valid floating point value.", {"OK"} ->
//     "---------------------------\n"
//     "Вес обрешетки\n"
//     "---------------------------\n"
//     "'abc' is not a valid floating point value.\n"
//     "---------------------------\n"
//     "OK   \n"
//     "---------------------------\n"
//   two buttons {"OK", "Cancel"} -> their line "OK   Cancel   "
//   a button caption "&OK" -> "OK" (the mnemonic mark is no text)
//
// Copying changes nothing else: the box stays up, and so does the window
// beneath it.

#include <QString>
#include <QStringList>

class QKeyEvent;

namespace ui {

QString BoxCopyText(const QString& caption, const QString& text, const QStringList& buttons);

// Ctrl+C and Ctrl+Insert (also with the keypad's Insert) copy; nothing else.
bool IsCopyKey(const QKeyEvent& key);

// When `key` is a copy key: BoxCopyText put on the clipboard, and true.
bool CopyBoxOnKey(const QKeyEvent& key, const QString& caption, const QString& text,
                  const QStringList& buttons);

} // namespace ui
