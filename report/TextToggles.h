#pragma once
// The Bold and Italic buttons: one switch over the whole text.

class QTextEdit;

namespace kodra {

enum class TextStyle { Bold, Italic };

// Selects the whole text and switches `style`: a text that is entirely in
// that style loses it, a text without it gets it, a text partly in it stays
// as it is. Returns whether the text is now entirely in the style (the
// button's pressed state). The selection ends collapsed at the start. An
// empty box switches the style of what will be typed. Works on a locked box.
bool ToggleWholeText(QTextEdit& box, TextStyle style);

}  // namespace kodra
