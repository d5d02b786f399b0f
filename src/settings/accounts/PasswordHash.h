#pragma once
#include <QString>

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

// True when the typed password matches the stored form: the hash form by recomputing it with
// the stored salt and work factor (constant-time compare), the clear-text form exactly, letter
// case significant. A longer value that is no valid hash form matches nothing.
bool VerifyPassword(const QString& typed, const QString& stored);

bool IsClearTextForm(const QString& stored);
// True when the stored form should be replaced by a fresh hash form: the clear-text form, or a
// hash form of another algorithm or a lower work factor than today's.
bool NeedsRehash(const QString& stored);

}  // namespace talvero::accounts
