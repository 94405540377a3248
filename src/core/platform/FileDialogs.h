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

} // namespace zarv::platform
