#pragma once
// The furniture of the main window "MDIForm1" as data: the 44 toolbar
// buttons (enabled, pressed), the menu entries whose state the program sets,
// the 13 status-bar panels (text, visible, minimum width, display setting),
// the caption and the current file name of its file dialog, and the two
// values the open command keeps (mArquivoAberto, mBotaoModulo). The
// commands and the module procedures change it here; the Qt main window
// shows it and is told of every change.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zarv::workflow {

inline constexpr int kBotoesBarra = 44;  // toolbar positions 1..44
inline constexpr int kPaineis = 13;      // status-bar panels 1..13

struct EstadoBotao {
    bool enabled = true;
    bool pressed = false;  // two-state buttons: 1 pressed, 0 released
};

struct PainelStatus {
    std::string text;
    bool visible = true;
    int16_t minWidth = 0;  // twips
    int16_t autoSize = 0;  // display setting: 0 none, 1 spring, 2 sized to its text
};

class MainFrame {
public:
    // Toolbar, by position 1..44 (other positions are ignored / read as released).
    void setButtonEnabled(int position, bool on);
    void setButtonPressed(int position, bool on);
    bool buttonEnabled(int position) const;
    bool buttonPressed(int position) const;
    // Releases buttons first..last (Value := 0, without running the dispatcher).
    void releaseButtons(int first, int last);

    // Menu entries by name ("mdiArqSalvar", "mdiArqSalvarComo", "mdiArqImprimir").
    void setMenuEnabled(const std::string& item, bool on);
    bool menuEnabled(const std::string& item) const;

    // Status bar, panels 1..13.
    void setPanelText(int panel, const std::string& text);
    void setPanelVisible(int panel, bool on);
    void setPanelMinWidth(int panel, int16_t twips);
    void setPanelAutoSize(int panel, int16_t setting);
    const PainelStatus& panel(int panel) const;

    // Caption of the main window and the file dialog's current file name.
    void setCaption(const std::string& caption);
    const std::string& caption() const { return caption_; }
    void setFileName(const std::string& name);
    const std::string& fileName() const { return fileName_; }

    // Toolbar button style: 0 standard, 1 flat.
    void setButtonStyle(int16_t style);
    int16_t buttonStyle() const { return buttonStyle_; }

    // Fields of the main window: the file last opened and the toolbar position
    // of the module button of the last opened project (set by its restore).
    std::string mArquivoAberto;
    uint8_t mBotaoModulo = 0;

    // Ends the program (the view quits once control is back in its event loop).
    void endProgram();
    bool programEnded() const { return ended_; }
    void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    // The view that shows the frame; called after every change.
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }
    // Back to the start state (listener and end handler kept).
    void reset();

private:
    void changed()
    {
        if (listener_)
            listener_();
    }
    std::array<EstadoBotao, kBotoesBarra + 1> buttons_{};
    std::map<std::string, bool> menus_;
    std::array<PainelStatus, kPaineis + 1> panels_{};
    std::string caption_ = "Zarvell 4";
    std::string fileName_;
    int16_t buttonStyle_ = 0;
    bool ended_ = false;
    std::function<void()> listener_;
    std::function<void()> endHandler_;
};

// The one main frame of the program.
MainFrame& mainFrame();

} // namespace zarv::workflow
