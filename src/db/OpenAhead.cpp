#include "db/OpenAhead.h"

#include "db/ConnectionImpl.h"

#include <QByteArray>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <thread>
#include <utility>

namespace talvero::db {

namespace {

// How far the heaps grow at each step: while the schema is read on the thread, its own heap would
// grow page by page, each step a call that holds up the page faults of the program's main thread;
// once it is read, the library's own step again. Setting the step also fixes glibc's mmap
// threshold at its starting 128 KiB for the rest of the run (it no longer rises): blocks above
// that are mapped and unmapped each time.
void heapSteps(int bytes)
{
#ifdef __GLIBC__
    mallopt(M_TOP_PAD, bytes);
#else
    (void)bytes;
#endif
}
constexpr int kReadingStep = 8 << 20;
constexpr int kLibraryStep = 128 << 10;

struct Opening {
    QString file;
    sqlite3* db = nullptr;  // set by the thread, read once it has been joined
    std::thread thread;
    ~Opening()
    {
        if (thread.joinable())
            thread.join();
        heapSteps(kLibraryStep);
        sqlite3_close(db);
    }
};

std::unique_ptr<Opening>& pending()
{
    static std::unique_ptr<Opening> opening;
    return opening;
}

// No busy wait: a database held by another station is left to the connection's own open.
sqlite3* openWithSchema(const QByteArray& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, kSharedFileFlags, nullptr) == SQLITE_OK
        && sqlite3_exec(db, kFirstRead, nullptr, nullptr, nullptr) == SQLITE_OK)
        return db;
    sqlite3_close(db);
    return nullptr;
}

}  // namespace

void OpenAhead(const QString& file)
{
    pending().reset();
    heapSteps(kReadingStep);
    auto opening = std::make_unique<Opening>();
    opening->file = file;
    Opening* target = opening.get();
    opening->thread = std::thread([target, path = file.toUtf8()] { target->db = openWithSchema(path); });
    pending() = std::move(opening);
}

sqlite3* TakeOpenedAhead(const QString& file)
{
    const std::unique_ptr<Opening> opening = std::move(pending());
    if (!opening)
        return nullptr;
    opening->thread.join();
    if (opening->file != file)
        return nullptr;
    return std::exchange(opening->db, nullptr);
}

}  // namespace talvero::db
