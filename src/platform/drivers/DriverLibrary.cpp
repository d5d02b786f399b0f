#include "platform/drivers/DriverLibrary.h"

#include "platform/basic/BasicError.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>

namespace talvero::drivers {

namespace {
QString findLibrary(const QString& name, const QStringList& folders)
{
    const QStringList candidates{QStringLiteral("lib%1.so").arg(name), name + QStringLiteral(".so"),
                                 name + QStringLiteral(".dll")};
    for (const QString& folder : folders)
        for (const QString& candidate : candidates) {
            const QString found = files::FindFileNoCase(folder, candidate);
            if (!found.isEmpty() && QFileInfo(found).isFile())
                return QFileInfo(found).canonicalFilePath();
        }
    return {};
}

QString findLibrary(const QString& name, DriverFolders folders)
{
    if (folders == DriverFolders::ProgramOnly)
        return findLibrary(name, QStringList{files::ProgramFolder()});
    return findLibrary(name, {QDir::currentPath(), files::ProgramFolder()});
}

// Libraries stay loaded for the life of the program, as the old run-time kept them.
QLibrary* loaded(const QString& path)
{
    static std::map<QString, std::unique_ptr<QLibrary>> libraries;
    auto& library = libraries[path];
    if (!library)
        library = std::make_unique<QLibrary>(path);
    return library.get();
}
}  // namespace

bool DriverLibraryInProgramFolder(const QString& name)
{
    return !findLibrary(name, {files::ProgramFolder()}).isEmpty();
}

void* ResolveDriverFunction(const QString& name, const char* function, DriverFolders folders)
{
    const QString path = findLibrary(name, folders);
    if (path.isEmpty())
        throw basic::BasicError(err::LibraryNotLoaded,
                                QStringLiteral("Libreria del driver %1 non trovata (lib%1.so) nella "
                                               "cartella della rete né in quella del programma")
                                    .arg(name));
    QLibrary* library = loaded(path);
    if (!library->isLoaded() && !library->load())
        throw basic::BasicError(
            err::LibraryNotLoaded,
            QStringLiteral("Impossibile caricare la libreria del driver %1: %2").arg(name, library->errorString()));
    auto entry = reinterpret_cast<void*>(library->resolve(function));
    if (!entry)
        throw basic::BasicError(err::EntryNotFound,
                                QStringLiteral("La libreria del driver %1 non contiene la funzione %2")
                                    .arg(name, QString::fromLatin1(function)));
    return entry;
}

int16_t CallDriverLibrary(const QString& name, const char* function, const QString& commandLine)
{
    auto entry = reinterpret_cast<DriverEntry>(ResolveDriverFunction(name, function));
    const QByteArray line = files::ToWindows1252(commandLine);
    return entry(line.constData());
}

}  // namespace talvero::drivers
