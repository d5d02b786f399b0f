#pragma once
#include <QString>
#include <functional>
#include <future>

namespace talvero::accounts {

// Stored form of an account password: "pbkdf2-sha256$<iterations>$<salt>$<hash>" with salt and
// hash in base64, PBKDF2-HMAC-SHA256 over the password's UTF-8 bytes. The form names its
// algorithm and work factor, so a later version can raise the factor and still read old rows.
// A stored value of at most 20 characters is the older clear-text form.
inline constexpr int kPasswordIterations = 600000;
inline constexpr int kClearTextMaxLength = 20;

// The hash form of the password with a fresh random salt. Throws std::runtime_error when the
// random source or the hash fails (nothing is ever stored in the clear instead).
QString HashPassword(const QString& password, int iterations = kPasswordIterations);

// HashPassword worked out on a second thread while the caller goes on with other work (with no
// thread to be had, worked out when taken). The hash observer hears of the run on the thread that
// takes the result, never on the second one. Dropped untaken, it waits for the work to end.
class HashAside final {
public:
    explicit HashAside(const QString& password, int iterations = kPasswordIterations);
    // The hash form, once; throws std::runtime_error as HashPassword does.
    QString take();

private:
    int iterations_;
    std::future<QString> work_;
};

// True when the typed password matches the stored form: the hash form by recomputing it with
// the stored salt and work factor (constant-time compare), the clear-text form exactly, letter
// case significant. A longer value that is no valid hash form matches nothing, nor does a hash
// form whose work factor is above kPasswordIterations (it would stall the login).
bool VerifyPassword(const QString& typed, const QString& stored);

// Runs the hash work of one verification of today's work factor and forgets the result: a login
// without a hash form to check takes as long as one with, so user IDs cannot be told by timing.
void SpendVerifyWork(const QString& typed);
// Tests watch each PBKDF2 run (its iteration count); an empty function stops watching.
void SetHashObserver(std::function<void(int iterations)> observer);

bool IsClearTextForm(const QString& stored);
// True when the stored form should be replaced by a fresh hash form: the clear-text form, or a
// hash form of another algorithm or a lower work factor than today's.
bool NeedsRehash(const QString& stored);

}  // namespace talvero::accounts
