#include "caret_notation.h"

namespace test {

MarkedText Unmark(std::u16string_view marked) {
    MarkedText state;
    const std::size_t open = marked.find(u'[');
    const std::size_t caret = marked.find(u'|');
    if (open != std::u16string_view::npos) {
        const std::size_t close = marked.find(u']');
        const bool caretFirst = caret != std::u16string_view::npos && caret + 1 == open;
        const std::size_t start = caretFirst ? open - 1 : open;
        state.text = std::u16string(marked.substr(0, start));
        state.text += marked.substr(open + 1, close - open - 1);
        state.text += marked.substr(close + 1);
        state.selectionStart = int(start);
        state.selectionLength = int(close - open - 1);
        state.cursor = caretFirst ? state.selectionStart : state.selectionStart + state.selectionLength;
    } else if (caret != std::u16string_view::npos) {
        state.text = std::u16string(marked.substr(0, caret));
        state.text += marked.substr(caret + 1);
        state.cursor = int(caret);
    } else {
        state.text = std::u16string(marked);
        state.cursor = int(marked.size());
    }
    return state;
}

std::u16string Mark(std::u16string_view text, int selectionStart, int selectionLength, int cursor) {
    std::u16string marked(text);
    if (selectionLength > 0) {
        marked.insert(std::size_t(selectionStart + selectionLength), u"]");
        marked.insert(std::size_t(selectionStart), cursor == selectionStart ? u"|[" : u"[");
        return marked;
    }
    marked.insert(std::size_t(cursor), u"|");
    return marked;
}

std::u16string Mark(const MarkedText& state) {
    return Mark(state.text, state.selectionStart, state.selectionLength, state.cursor);
}

} // namespace test
