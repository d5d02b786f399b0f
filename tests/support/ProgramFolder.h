#pragma once
#include <QString>
#include <QTemporaryDir>

namespace talvero::test {

// A fresh temporary program folder for one test; TALVERO_HOME points at it while it lives.
class ProgramFolder final {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray previousHome_;
    bool hadHome_ = false;
};

}  // namespace talvero::test
