#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace talvero::settings {

// The departments given to the logged-in user, read once when the list is written (by the login
// and by "/REPARTO"). An empty list means all departments. A typed text names a department only
// when it is a whole number (blanks around it and leading zeros aside): "3", " 3" and "03" are
// department 3; "3,0", "3.0", "3,4", "3x" and "" are none, so no reading of a text can let a
// department through that the statement run afterwards would not name.
class UserDepartments final {
public:
    UserDepartments() = default;
    UserDepartments(const QStringList& texts) { *this = texts; }  // NOLINT: assigned like the list it reads
    UserDepartments& operator=(const QStringList& texts);

    void clear() { *this = QStringList{}; }
    void append(const QString& text);

    // The list as written, for the job log and the tests.
    const QStringList& texts() const { return texts_; }
    operator const QStringList&() const { return texts_; }  // NOLINT: read like the list it holds
    bool isEmpty() const { return texts_.isEmpty(); }  // every department
    bool operator==(const QStringList& texts) const { return texts_ == texts; }

    // The department a typed text names, by the rule above.
    static std::optional<long> code(const QString& typed);

    bool allows(long department) const;
    bool allows(const QString& typed) const;

    // The codes of the list in its order; an entry that names no department stands for none (-1),
    // so it never widens the list.
    const std::vector<long>& codes() const { return codes_; }
    // The codes that name a department, in list order.
    std::vector<long> namedCodes() const;

    // "CODREP IN (3,7)" for the column, "" for every department.
    QString in(const QString& column = QStringLiteral("CODREP")) const;
    // " WHERE " or " AND " followed by in(column), or "".
    QString whereIn(const QString& column = QStringLiteral("CODREP")) const;
    QString andIn(const QString& column = QStringLiteral("CODREP")) const;
    // A report selection's " AND {RP_GEN.DEP_CODE} IN(3,7)", "" for every department.
    QString reportClause(const QString& column) const;

private:
    QStringList texts_;
    std::vector<long> codes_;
};

}  // namespace talvero::settings
