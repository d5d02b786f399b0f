#pragma once
#include <QString>
#include <QStringList>

namespace talvero::test {

// The simulated weighing terminal in a folder (a test's program folder): a copy of the built
// driver library, so each folder loads its own, and kdsim.ini with three scales. Scale 1 is
// current and stable at 1.234 kg gross, net and tare, without a high-resolution weight.
class SimulatedTerminal final {
public:
    // The whole driver, or one without the routine KdGetInterface (its window cannot load).
    enum class Driver { Whole, WithoutInterface };
    explicit SimulatedTerminal(const QString& folder, Driver driver = Driver::Whole);
    // One value of kdsim.ini ("Terminale" or "Bilancia1" .. "Bilancia3").
    SimulatedTerminal& set(const QString& section, const QString& key, const QString& value);
    QString value(const QString& section, const QString& key) const;
    // The calls logged so far, one line each ("32 KdGetWeight", "MEMTRACE").
    QStringList calls() const;
    // The logged calls that start with `prefix`.
    QStringList calls(const QString& prefix) const;
    void forgetCalls() const;

private:
    QString ini() const;
    QString folder_;
};

}  // namespace talvero::test
