#pragma once
// Open and save file dialogs. A cancel gives no name and ends the command
// silently. Tests install scripted answers.
#include <memory>
#include <optional>
#include <string>

namespace zarv::platform {

struct FileDialogRequest {
    std::string title;
    std::string filter;       // "Arquivos Zarvell (*.cgc)|*.cgc" style: description|pattern pairs
    std::string initialName;  // full path proposed
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
};

FileDialogService& fileDialogs();
std::shared_ptr<FileDialogService> installFileDialogs(std::shared_ptr<FileDialogService> service);

// The ending of the first pattern of a filter ("DXF|*.dxf" gives ".dxf"; none
// for "*" or "*.*").
std::string filterEnding(const std::string& filter);
// A name chosen without an ending gets the ending of the filter's type
// ("peca" under "DXF|*.dxf" is "peca.dxf"); a name with one stays as chosen.
std::string nameWithEnding(const std::string& chosen, const std::string& filter);
// The save dialog of an export: its name carries the ending of the type, as
// a project's Save gives its own. No name on a cancel (or an empty name).
std::optional<std::string> saveFileName(const FileDialogRequest& request);

} // namespace zarv::platform
