#pragma once
// The accessibility interfaces of the boxes of the window, in place of Qt's
// own, for every accessibility client (a screen reader on AT-SPI):
//   a TComboBox                  -> ComboBoxAccessible (named by its caption)
//   a TEdit                      -> LineEditAccessible (its text one run)
//   the line of a TComboBox      -> LineEditAccessible
//   any other object             -> Qt's own interface
// A widget keeps the interface first made for it, so this is installed
// before the first box is made; installing it again changes nothing.

namespace ui {

void InstallControlAccessibles();

} // namespace ui
