#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace talvero::masters {

// What the master controller needs of its window. Setting a field from here raises no change
// event back: the controller runs its own change logic.
class MasterView {
public:
    virtual ~MasterView() = default;
    virtual QString fieldText(int index) const = 0;
    virtual void setFieldText(int index, const QString& text) = 0;
    virtual bool hasField(int index) const = 0;
    virtual void setList(const QStringList& headers, const std::vector<QStringList>& rows) = 0;
    virtual void setSaveCaption(const QString& caption) = 0;
    virtual void setSaveEnabled(bool enabled) = 0;
    virtual void setDeleteEnabled(bool enabled) = 0;
    virtual void focusKey() = 0;
    virtual void closeWindow() = 0;
    virtual void printReport(const QString& title, const QString& selection, const QString& reportFile) = 0;
};

}  // namespace talvero::masters
