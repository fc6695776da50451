#include "ui/framework/print_preview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace {

//! The module's path: the one given, else beside the program's folder where it is installed
//! (../lib/<multiarch>/kelmora), which the build tree keeps as well.
QString& ModulePath()
{
    static QString path;
    return path;
}

QString DefaultModulePath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral(KELMORA_PRINT_MODULE));
}

QString LoadFailure(const QString& path, const QString& reason)
{
    return QCoreApplication::translate(
        "PrintPreview", "无法打印：打印组件 %1 无法载入（%2）。请重新安装承台计算。")
        .arg(QDir::toNativeSeparators(path), reason);
}

//! The module's entry points, loaded once and kept for the rest of the run (Qt's print
//! support registers what it needs until the program ends); nullptr with the reason.
const PrintEntryPoints* LoadModule(QString& error)
{
    static QString loadedPath;
    static const PrintEntryPoints* loaded = nullptr;
    const QString path = ModulePath().isEmpty() ? DefaultModulePath() : ModulePath();
    if (loaded != nullptr && path == loadedPath)
        return loaded;
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        error = LoadFailure(path, QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    using EntryFunction = const PrintEntryPoints* (*)();
    const auto entry = reinterpret_cast<EntryFunction>(dlsym(module, kPrintEntrySymbol));
    const PrintEntryPoints* print = entry ? entry() : nullptr;
    if (print == nullptr || print->interfaceVersion != kPrintInterfaceVersion
        || QLatin1String(print->kelmoraVersion) != QLatin1String(KELMORA_VERSION)) {
        error = LoadFailure(
            path, QCoreApplication::translate("PrintPreview", "它不属于这个版本的承台计算"));
        return nullptr;
    }
    loadedPath = path;
    loaded = print;
    return loaded;
}

} // namespace

bool ShowPrintPreview(QWidget* parent, const QString& title, const PagesCallback& setUp,
    const PagesCallback& paint, QString& error)
{
    const PrintEntryPoints* print = LoadModule(error);
    if (print == nullptr)
        return false;
    print->previewPages(parent, title, setUp, paint);
    return true;
}

void UsePrintModule(const QString& path)
{
    ModulePath() = path;
}
