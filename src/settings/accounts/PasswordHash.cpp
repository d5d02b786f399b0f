#include "settings/accounts/PasswordHash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace talvero::accounts {

namespace {

constexpr QLatin1String kScheme("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

struct HashForm {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::function<void(int)>& hashObserver()
{
    static std::function<void(int)> observer;
    return observer;
}

void observe(int iterations)
{
    if (hashObserver())
        hashObserver()(iterations);
}

// Touches no state of the program's: safe on any thread.
QByteArray pbkdf2(const QString& password, const QByteArray& salt, int iterations, int length)
{
    const QByteArray bytes = password.toUtf8();
    QByteArray out(length, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(bytes.constData(), int(bytes.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data()));
    if (ok != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

std::optional<QByteArray> strictBase64(const QString& text)
{
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

std::optional<HashForm> parseHashForm(const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return std::nullopt;
    bool numeric = false;
    const int iterations = parts[1].toInt(&numeric);
    // A work factor above the program's own would let one stored row stall every login.
    if (!numeric || iterations < 1 || iterations > kPasswordIterations)
        return std::nullopt;
    const auto salt = strictBase64(parts[2]);
    const auto hash = strictBase64(parts[3]);
    if (!salt || !hash || hash->size() != kHashBytes)
        return std::nullopt;
    return HashForm{iterations, *salt, *hash};
}

QString hashForm(const QString& password, int iterations)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw std::runtime_error("no random salt");
    const QByteArray hash = pbkdf2(password, salt, iterations, kHashBytes);
    return kScheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

}  // namespace

QString HashPassword(const QString& password, int iterations)
{
    observe(iterations);
    return hashForm(password, iterations);
}

HashAside::HashAside(const QString& password, int iterations)
    : iterations_(iterations),
      work_(std::async(std::launch::async | std::launch::deferred,
                       [password, iterations] { return hashForm(password, iterations); }))
{
}

QString HashAside::take()
{
    observe(iterations_);
    return work_.get();
}

bool IsClearTextForm(const QString& stored) { return stored.size() <= kClearTextMaxLength; }

bool VerifyPassword(const QString& typed, const QString& stored)
{
    if (IsClearTextForm(stored))
        return typed == stored;
    const auto form = parseHashForm(stored);
    if (!form)
        return false;
    try {
        observe(form->iterations);
        const QByteArray computed = pbkdf2(typed, form->salt, form->iterations, int(form->hash.size()));
        return CRYPTO_memcmp(computed.constData(), form->hash.constData(), size_t(computed.size())) == 0;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void SpendVerifyWork(const QString& typed)
{
    static const QByteArray salt(kSaltBytes, '\0');
    try {
        observe(kPasswordIterations);
        pbkdf2(typed, salt, kPasswordIterations, kHashBytes);
    } catch (const std::runtime_error&) {
        // nothing to hide then
    }
}

void SetHashObserver(std::function<void(int iterations)> observer) { hashObserver() = std::move(observer); }

bool NeedsRehash(const QString& stored)
{
    if (IsClearTextForm(stored))
        return true;
    const auto form = parseHashForm(stored);
    return !form || form->iterations < kPasswordIterations;
}

}  // namespace talvero::accounts
