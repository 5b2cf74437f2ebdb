#include "platform/program_starter.h"

#include <QCoreApplication>
#include <QProcess>

#include <memory>
#include <utility>

namespace poteden {

ProgramStarter detachedStarter()
{
    return [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

ProgramRunner watchedRunner()
{
    return [](const QString& program, const QStringList& arguments, std::function<void(bool)> ended) {
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        // A failed start reports an error and no end, a crash both: the first report counts.
        auto report = std::make_shared<std::function<void(bool)>>(std::move(ended));
        const auto finish = [process, report](bool succeeded) {
            if (!*report)
                return;
            const auto call = std::exchange(*report, nullptr);
            process->deleteLater();
            call(succeeded);
        };
        QObject::connect(process, &QProcess::finished, process, [finish](int code, QProcess::ExitStatus status) {
            finish(status == QProcess::NormalExit && code == 0);
        });
        QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                finish(false);
        });
        // Destroyed while running, a QProcess complains and then kills; stopping it
        // first says nothing. Whoever asked is ending too and hears no more.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process, [process, report] {
            *report = nullptr;
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(1000);
            }
        });
        process->start(program, arguments);
    };
}

}  // namespace poteden
