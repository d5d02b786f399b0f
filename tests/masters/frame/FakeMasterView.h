/*
 * Stands in for a master window in tests by holding in memory what a controller writes to it.
 * Setters store the latest value in public members, which a test reads after driving the
 * controller; field texts go through a private map that both sides reach by index.
 */
#pragma once
#include "masters/frame/MasterView.h"

#include <map>
#include <set>

namespace talvero::test {

// A master window without a window: fields by index, the list, the buttons, what was printed.
class FakeMasterView final : public masters::MasterView {
public:
    // The set answers hasField alone; setFieldText does not consult it, so text can be stored
    // under an index the window lacks.
    explicit FakeMasterView(std::set<int> fields) : present_(std::move(fields)) {}

    QString fieldText(int index) const override
    {
        const auto it = fields_.find(index);
        return it == fields_.end() ? QString() : it->second;
    }
    void setFieldText(int index, const QString& text) override { fields_[index] = text; }
    bool hasField(int index) const override { return present_.contains(index); }
    void setList(const QStringList& h, const std::vector<QStringList>& r) override
    {
        headers = h;
        rows = r;
    }
    void setSaveCaption(const QString& caption) override { saveCaption = caption; }
    void setSaveEnabled(bool enabled) override { saveEnabled = enabled; }
    void setDeleteEnabled(bool enabled) override { deleteEnabled = enabled; }
    void focusKey() override { ++keyFocused; }
    void closeWindow() override { closed = true; }
    void printReport(const QString& title, const QString& selection, const QString& file) override
    {
        printed = {title, selection, file};
    }

    QStringList headers;
    std::vector<QStringList> rows;
    QString saveCaption;
    bool saveEnabled = false;
    bool deleteEnabled = false;
    int keyFocused = 0;
    bool closed = false;
    QStringList printed;

    // First cell of each listed row, in list order; value(0) gives an empty string for a row
    // without cells.
    QStringList keys() const
    {
        QStringList k;
        for (const QStringList& row : rows)
            k << row.value(0);
        return k;
    }

private:
    std::set<int> present_;
    std::map<int, QString> fields_;
};

}  // namespace talvero::test
