#pragma once
// What a set-up routine does to the windows, as data: the properties it sets
// on controls of named windows (step buttons and value labels of a data box,
// frames and options of a configuration window) and on the panels of the main
// window's status bar. The core computes the edits from the program-wide
// options; the window side applies them in order (a window addressed while it
// is not loaded is loaded without being shown). Tests apply them to a model.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarv::workflow {

// One property of one control; every field left empty is not touched.
struct ControlEdit {
    std::string window;   // "frmCGC"
    std::string control;  // "cmdCGCAltera", "lblCxDados"
    int index = -1;       // member of the control array, -1 for a single control
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<std::string> caption;  // caption of a button or label, text of a text box
    std::optional<int> left;             // twips
    std::optional<int> top;              // twips
    std::optional<int> width;            // twips
    std::optional<int32_t> backColor;    // colour value, blue * 65536 + green * 256 + red
    std::optional<bool> select;          // an option selected by code (runs its handler)
    std::optional<bool> focus;           // the control takes the focus
    std::optional<std::string> picture;  // picture file shown by an image ("" clears it)
    std::optional<std::string> fontName; // font of a label ("Symbol": Latin letters shown as Greek)
    std::optional<std::string> toolTip;  // tooltip of the control
    std::optional<int> maximum;          // the largest value of a scroll bar
};

// One panel of the status bar (panels numbered from 1).
struct PanelEdit {
    int panel = 0;
    std::optional<std::string> text;
    std::optional<bool> visible;
    std::optional<int> minWidth;  // twips
};

class UiEdits {
public:
    std::vector<ControlEdit> controls;
    std::vector<PanelEdit> panels;

    bool empty() const { return controls.empty() && panels.empty(); }

    // A new edit of one control, to be filled by the caller.
    ControlEdit& on(const std::string& window, const std::string& control, int index = -1);

    void visible(const std::string& w, const std::string& c, int i, bool v) { on(w, c, i).visible = v; }
    void enabled(const std::string& w, const std::string& c, int i, bool v) { on(w, c, i).enabled = v; }
    void caption(const std::string& w, const std::string& c, int i, const std::string& v) { on(w, c, i).caption = v; }
    void top(const std::string& w, const std::string& c, int i, int v) { on(w, c, i).top = v; }
    void width(const std::string& w, const std::string& c, int i, int v) { on(w, c, i).width = v; }
    void left(const std::string& w, const std::string& c, int i, int v) { on(w, c, i).left = v; }
    void picture(const std::string& w, const std::string& c, int i, const std::string& v) { on(w, c, i).picture = v; }
    // Left, top and width of a control at once.
    void place(const std::string& w, const std::string& c, int i, int left, int top, int width);

    void panelText(int panel, const std::string& text);
    void panelVisible(int panel, bool visible);
    void panelMinWidth(int panel, int twips);

    void append(const UiEdits& other);
};

} // namespace zarv::workflow
