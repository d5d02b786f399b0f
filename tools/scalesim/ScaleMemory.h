#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <memory>

struct sqlite3;

namespace talvero::scalesim {

// A record the scales hold: what was sent for one command and key.
struct StoredRecord {
    int command = 0;
    QString department;
    QString scale;
    QString key;
    QString body;  // the record from column 17
};

// The scale memory of one network: a small SQLite file (scalesim.db) in the network folder, so a
// later read returns what an earlier send stored. Failures raise std::runtime_error.
class ScaleMemory final {
public:
    explicit ScaleMemory(const QString& folder);
    ~ScaleMemory();
    ScaleMemory(const ScaleMemory&) = delete;
    ScaleMemory& operator=(const ScaleMemory&) = delete;

    void store(const StoredRecord& record);
    // The record of the key; only that scale's when the deletion names one (not "00").
    void remove(int command, const QString& department, const QString& scale, const QString& key);
    // Every record of the command; department "0000" stands for all of them.
    void removeAll(int command, const QString& department);
    // Records of the command, all departments for "0000" and all scales for "00", by department,
    // scale and key; a record kept for every scale ("00") answers a request for any scale.
    QList<StoredRecord> records(int command, const QString& department, const QString& scale) const;

    // Elements of the touch-screen scales: the child lines of each, by element name and key (the
    // values of its "..._no" children).
    void storeElement(const QString& element, const QString& key, const QString& department,
                      const QStringList& children);
    void removeElement(const QString& element, const QString& key);
    void removeElements(const QString& element);
    // The children of every stored element of that name, of one department or, for "0", of all.
    QList<QStringList> elements(const QString& element, const QString& department) const;

    // The sales of one day as first drawn (empty when none are kept): the day is drawn once, so
    // later sends of articles do not change what the scales sold. Kept as a note of what already
    // happened, so reading and keeping it leaves the memory of records unchanged.
    QString daySales(const QString& day) const;
    void keepDaySales(const QString& day, const QString& sales) const;
    // The memory clear (text command 236, the touch-screen deleteall of taf): the scales forget
    // every sale they hold, of their day and the days before, and those days stay without sales
    // (none is drawn again). Their articles, lots and settings stay.
    void clearSales(const QDate& through);
    // The last day cleared; invalid when the memory was never cleared.
    QDate salesClearedThrough() const;

    void begin();
    void commit();

private:
    void exec(const char* sql) const;
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace talvero::scalesim
