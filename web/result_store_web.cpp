#include "web/result_store_web.h"

#include "document/result_row.h"
#include "document/system_error_text.h"
#include "web/gbk_encoding.h"
#include "web/page_call.h"

#include <cerrno>

namespace {

std::string NameRequest(const std::string& name)
{
    return JsonObject().Text("name", name).Done();
}

//! Whether the page's storage did what it was asked: {} when it did, {error} with the
//! browser's reason or {gone: true} for a file no longer kept when it did not.
bool Succeeded(const PageAnswer& answer, std::string& error)
{
    if (answer.Value().IsObject() && !answer.Has("error") && !answer.Has("gone"))
        return true;
    if (answer.Has("gone"))
        error = UiText("ResultFile", kResultFileGoneReason);
    else
        error = answer.String("error").value_or(SystemErrorText(EIO));
    return false;
}

std::string HeaderBytes()
{
    std::string bytes;
    EncodeGbkText(ResultFileHeader(), bytes);
    return bytes;
}

} // namespace

std::optional<std::string> BrowserResultStore::Bytes(const std::string& name)
{
    const PageAnswer answer = AskPage("storeBytes", NameRequest(name));
    if (!answer.Has("exists"))
        return std::nullopt;
    return answer.Bytes();
}

ResultFileContent BrowserResultStore::Content(const std::string& path)
{
    ResultFileContent content;
    const std::optional<std::string> bytes = Bytes(path);
    if (!bytes)
        return content;
    content.exists = true;
    content.rows = CountResultRows(*bytes);
    content.nothingToLose = bytes->empty() || *bytes == HeaderBytes();
    return content;
}

bool BrowserResultStore::Open(const std::string& path, ResultFile::Mode mode, std::string& error)
{
    if (mode == ResultFile::Mode::WriteExisting) {
        if (!Bytes(path)) {
            error = SystemErrorText(ENOENT);
            return false;
        }
    } else if (!Import(path, std::string(), error)) {
        return false;
    }
    m_path = path;
    return true;
}

bool BrowserResultStore::StartRows(const std::string& headerUtf8, std::string& error)
{
    const std::optional<std::string> bytes = Bytes(m_path);
    if (!bytes) {
        error = UiText("ResultFile", kResultFileGoneReason);
        return false;
    }
    return !NeedsHeaderBeforeRows(bytes->size()) || Write(headerUtf8, error);
}

bool BrowserResultStore::Write(const std::string& utf8Text, std::string& error)
{
    std::string bytes;
    if (!EncodeGbkText(utf8Text, bytes)) {
        error = SystemErrorText(EILSEQ);
        return false;
    }
    const std::string request = JsonObject().Text("name", m_path).Text("text", utf8Text).Done();
    return Succeeded(AskPage("storeAppend", request, &bytes), error);
}

bool BrowserResultStore::Close(std::string&)
{
    // Every row is in the browser's storage once written: nothing is left to finish.
    m_path.clear();
    return true;
}

std::vector<StoredResultFile> BrowserResultStore::List()
{
    std::vector<StoredResultFile> files;
    const PageAnswer answer = AskPage("storeList", "{}");
    if (!answer.Value().IsArray())
        return files;
    for (std::optional<JsonValue> name = answer.Value().First(); name; name = name->Next()) {
        if (!name->IsString())
            continue;
        const std::optional<std::string> bytes = Bytes(name->String());
        files.push_back({ name->String(), bytes ? CountResultRows(*bytes) : 0 });
    }
    return files;
}

bool BrowserResultStore::Import(
    const std::string& name, const std::string& bytes, std::string& error)
{
    return Succeeded(AskPage("storeCreate", NameRequest(name), &bytes), error);
}
