#pragma once
// Edits of one data box: its step-button array and its value labels
// lblCxDados, addressed by index (used by the set-up routines).
#include <string>

#include "core/workflow/UiEdits.h"

namespace zarv::workflow {

class BoxEdits {
public:
    BoxEdits(UiEdits& edits, const char* window, const char* buttonArray)
        : e_(edits), window_(window), buttons_(buttonArray)
    {
    }

    void buttonVisible(int i, bool v) { e_.visible(window_, buttons_, i, v); }
    void buttonEnabled(int i, bool v) { e_.enabled(window_, buttons_, i, v); }
    void buttonCaption(int i, const std::string& c) { e_.caption(window_, buttons_, i, c); }
    void buttonTop(int i, int top) { e_.top(window_, buttons_, i, top); }

    void labelVisible(int i, bool v) { e_.visible(window_, "lblCxDados", i, v); }
    void labelCaption(int i, const std::string& c) { e_.caption(window_, "lblCxDados", i, c); }
    void labelTop(int i, int top) { e_.top(window_, "lblCxDados", i, top); }
    void labelWidth(int i, int width) { e_.width(window_, "lblCxDados", i, width); }
    void labelLeft(int i, int left) { e_.on(window_, "lblCxDados", i).left = left; }
    // Left, top and width at once.
    void labelPlace(int i, int left, int top, int width) { e_.place(window_, "lblCxDados", i, left, top, width); }
    // The one label of a row (1455 wide at 2475), the left (735) or the right (720 at 3210) of two.
    void labelSingle(int i, int top);
    void labelLeftOfTwo(int i, int top);
    void labelRightOfTwo(int i, int top);

private:
    UiEdits& e_;
    std::string window_;
    std::string buttons_;
};

} // namespace zarv::workflow
