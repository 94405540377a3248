#pragma once
// Message boxes and the system beep, as the calculations and windows call
// them. The program installs the Qt implementation at start-up; tests install
// a scripted one (tests/support/ScriptedMessages.h) so no test ever blocks.
#include <memory>
#include <string>

namespace zarv::platform {

enum class Icon { None, Question, Information, Critical, Warning };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel, RetryCancel };
enum class Answer { Ok, Yes, No, Cancel, Retry };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer show(const std::string& text, const std::string& title, Icon icon, Buttons buttons) = 0;
    virtual void beep() = 0;
};

// The service in force (never null: without an installed one, boxes answer
// their first button and nothing is shown).
MessageService& messages();
// Installs a service; returns the previous one.
std::shared_ptr<MessageService> installMessages(std::shared_ptr<MessageService> service);

// Shorthands.
Answer msgBox(const std::string& text, const std::string& title, Icon icon = Icon::None,
              Buttons buttons = Buttons::Ok);
void beep();

} // namespace zarv::platform
