/*
 * Keeps the state of the main window as plain data and tells one listener when that data changes.
 * Most setters check the position, compare the new value with the stored one, and call changed()
 * just when they differ, so repeating a call causes no redraw. Readers accept any position and
 * fall back to a default. One shared instance serves the whole program.
 */
#include "core/workflow/MainFrame.h"

namespace zarv::workflow {

namespace {
// Positions are used directly as array indexes, which is why the arrays have one element more than
// there are buttons or panels: 44 is valid, 0 and 45 are not.
bool validButton(int p) { return p >= 1 && p <= kBotoesBarra; }
bool validPanel(int p) { return p >= 1 && p <= kPaineis; }
} // namespace

void MainFrame::setButtonEnabled(int position, bool on)
{
    // The range test must stand first: || stops there, so a bad position never indexes the array.
    if (!validButton(position) || buttons_[position].enabled == on)
        return;
    buttons_[position].enabled = on;
    changed();
}

void MainFrame::setButtonPressed(int position, bool on)
{
    if (!validButton(position) || buttons_[position].pressed == on)
        return;
    buttons_[position].pressed = on;
    changed();
}

bool MainFrame::buttonEnabled(int position) const { return validButton(position) && buttons_[position].enabled; }
bool MainFrame::buttonPressed(int position) const { return validButton(position) && buttons_[position].pressed; }

void MainFrame::releaseButtons(int first, int last)
{
    // Collects the result so that a range gives one notice: with 2 and 5 pressed, releasing 1 to 6
    // calls the listener once, not twice. A first above last does nothing.
    bool any = false;
    for (int p = first; p <= last; ++p)
        if (validButton(p) && buttons_[p].pressed) {
            buttons_[p].pressed = false;
            any = true;
        }
    if (any)
        changed();
}

void MainFrame::setMenuEnabled(const std::string& item, bool on)
{
    // Compares through menuEnabled, where an entry never set counts as enabled; enabling such an
    // entry therefore stores nothing and gives no notice.
    if (menuEnabled(item) == on)
        return;
    menus_[item] = on;
    changed();
}

bool MainFrame::menuEnabled(const std::string& item) const
{
    auto it = menus_.find(item);
    return it == menus_.end() ? true : it->second;
}

void MainFrame::setPanelText(int p, const std::string& text)
{
    if (!validPanel(p) || panels_[p].text == text)
        return;
    panels_[p].text = text;
    changed();
}

void MainFrame::setPanelVisible(int p, bool on)
{
    if (!validPanel(p) || panels_[p].visible == on)
        return;
    panels_[p].visible = on;
    changed();
}

void MainFrame::setPanelMinWidth(int p, int16_t w)
{
    if (!validPanel(p) || panels_[p].minWidth == w)
        return;
    panels_[p].minWidth = w;
    changed();
}

void MainFrame::setPanelAutoSize(int p, int16_t setting)
{
    if (!validPanel(p) || panels_[p].autoSize == setting)
        return;
    panels_[p].autoSize = setting;
    changed();
}

const PainelStatus& MainFrame::panel(int p) const
{
    // Static because a reference is returned and must outlive the call.
    static const PainelStatus none{};
    return validPanel(p) ? panels_[p] : none;
}

void MainFrame::setCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    changed();
}

void MainFrame::setFileName(const std::string& name) { fileName_ = name; }

void MainFrame::setButtonStyle(int16_t style)
{
    if (buttonStyle_ == style)
        return;
    buttonStyle_ = style;
    changed();
}

void MainFrame::endProgram()
{
    // Set before the handler runs, so a handler that asks programEnded() gets true.
    ended_ = true;
    if (endHandler_)
        endHandler_();
}

void MainFrame::reset()
{
    // Assigning a new frame clears both callbacks, so they are moved out first and put back before
    // changed() needs the listener.
    auto listener = std::move(listener_);
    auto endHandler = std::move(endHandler_);
    *this = MainFrame();
    listener_ = std::move(listener);
    endHandler_ = std::move(endHandler);
    changed();
}

MainFrame& mainFrame()
{
    static MainFrame frame;
    return frame;
}

} // namespace zarv::workflow
