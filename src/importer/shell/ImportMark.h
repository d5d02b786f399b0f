#pragma once
#include "importer/shell/RecordReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// How far the import of one file got, kept in the shop database beside the records it stored.
namespace talvero::importer {

// The mark of one input file: the number of its records already stored, written by store() in the
// transaction of the record it names, so that what the database holds and the mark never part. A
// run killed midway and started on the same bytes goes on after the last record stored instead of
// storing the first ones again; other bytes under the same name start from the first record. The
// mark stays until Forget(), which the run calls once its end is written (the file's new name,
// the result line), so a kill between the last commit and that end stores nothing twice either.
class ImportMark final {
public:
    ImportMark(QString file, const QByteArray& content);
    explicit ImportMark(const QString& file);  // over the input file's bytes
    int32_t stored() const { return stored_; }  // records stored by a run that did not end
    void store(int32_t record);  // inside the transaction that stores `record`
    // The run's end: a run read to its end and not stopped forgets the mark and answers true; a
    // stopped one, or one an error ended, keeps it for the next run and answers false.
    bool ended(bool ranToEnd) const;
    static void Forget(const QString& file);

private:
    QString file_;
    int32_t stored_ = 0;
};

// A record reader's work made resumable under the mark: a record a stopped run stored is skipped,
// any other is stored together with its mark in one transaction.
PerRecord Resumable(ImportMark& mark, PerRecord perRecord);

}  // namespace talvero::importer
