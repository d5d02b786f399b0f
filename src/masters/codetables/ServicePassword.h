#pragma once
#include <QString>
#include <cstdint>

namespace talvero::service {

// True when the entry, blanks around it removed, is the service password: compared with the
// hash form of the setting PasswordServizio (constant-time). No setting, or a setting that is
// no hash form, matches nothing.
bool ServicePasswordMatches(const QString& entry);

// The tries of one opening of the password window.
class ServicePasswordTries final {
public:
    enum class Outcome { Right, Wrong, WrongLast };
    Outcome confirm(const QString& entry);  // a press of "&Conferma" or Enter
    void leave() { ++tries_; }  // a press of "&Esci"
    int16_t tries() const { return tries_; }

private:
    int16_t tries_ = 0;
};

// The entry's hash form for the setting; throws std::runtime_error when hashing fails.
QString ServicePasswordSetting(const QString& password);

}  // namespace talvero::service
