/*
 * Reads and writes the save as an SQLite file, with failures thrown as Error. Read checks the
 * whole file before it takes any row. Update changes rows of an existing file in one transaction,
 * and Replace builds a complete new file beside the old one and moves it into place. Both writers
 * open the transaction themselves and leave the rows and the COMMIT to the shared Commit.
 */
#include "engine/prefs/SaveDatabase.h"

#include <sqlite3.h>

#include "engine/core/Numbers.h"
#include "engine/os/Files.h"

namespace engine::SaveDatabase {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Closing it rolls back a transaction that is still open.
class Connection {
public:
    Connection(const Path& file, int flags) {
        constexpr int kBusyMilliseconds = 2000;
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
        // Taken over before the check, because SQLite can return a handle even when opening fails.
        // It must still be closed, and Check reads the message from it.
        handle_.reset(handle);
        Check(result);
        // Waits up to two seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(handle, kBusyMilliseconds);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    // The statement must be destroyed before its Connection, since sqlite3_close refuses while one
    // is open. Declaring it after the connection ensures that.
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // True for a row, false at the end; anything else throws.
    bool NextRow(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        // The statements are fixed, so a plain error means that the table is missing, as in a file cut to nothing.
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw Error(sqlite3_errmsg(handle_.get()), damaged);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::string TextColumn(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The length is asked for after the text, so it counts the bytes of the text form, and zeros
    // inside the text survive.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PrefValue ValueColumn(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        // SQLite integers have up to 64 bits, so making an int of one is left to ToInt.
        case SQLITE_INTEGER: return ToInt(sqlite3_column_double(row.get(), column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        case SQLITE_NULL: return {};  // SQLite's form of NaN, which is better read as the default
        default: return TextColumn(row, column);
    }
}

void Bind(const Statement& statement, int index, const std::string& text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live unchanged
    // until the statement has run. Here it belongs to the map that Commit walks through.
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// An empty value binds nothing, which suits the DELETE: it has no second parameter.
void Bind(const Statement& statement, int index, const PrefValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(statement.get(), index, *whole);
    if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement.get(), index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) Bind(statement, index, *text);
}

// Expects an open transaction. If a statement throws, COMMIT is not reached.
void Commit(Connection& connection, const Values& changes) {
    const Statement put = connection.Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    const Statement remove = connection.Prepare("DELETE FROM prefs WHERE key = ?1");
    for (const auto& [key, value] : changes) {
        const Statement& statement = std::holds_alternative<std::monostate>(value) ? remove : put;
        Bind(statement, 1, key);
        Bind(statement, 2, value);
        connection.NextRow(statement);
        // A statement that has run must be reset before it can be bound for the next key.
        sqlite3_reset(statement.get());
    }
    connection.Execute("COMMIT");
}

}  // namespace

Values Read(const Path& file) {
    // Writable where possible, so that SQLite can roll back a transaction that a kill cut short.
    Connection connection(file, SQLITE_OPEN_READWRITE);
    // Gives the single row "ok" for a sound file, or else the first problem found, which becomes
    // the error's message.
    const Statement check = connection.Prepare("PRAGMA integrity_check(1)");
    if (!connection.NextRow(check) || TextColumn(check, 0) != "ok") throw Error(TextColumn(check, 0), true);

    Values values;
    const Statement rows = connection.Prepare("SELECT key, value FROM prefs");
    while (connection.NextRow(rows)) values[TextColumn(rows, 0)] = ValueColumn(rows, 1);
    return values;
}

void Update(const Path& file, const Values& changes) {
    // Without the CREATE flag a missing file is an error and not a new, empty database.
    Connection connection(file, SQLITE_OPEN_READWRITE);
    // Takes the write lock at once, so a busy file fails before any row is touched.
    connection.Execute("BEGIN IMMEDIATE");
    Commit(connection, changes);
}

void Replace(const Path& file, const Values& values) {
    const Path draft = file.string() + ".new";
    Files::CreateFolder(file.parent_path());
    // A draft left by an interrupted run would already have the table, and CREATE TABLE would
    // fail.
    std::filesystem::remove(draft);
    {
        Connection connection(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The draft needs no journal, because a failed one is never moved into place and the next
        // call removes it.
        connection.Execute("PRAGMA journal_mode = OFF; BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        // An empty value among these runs the DELETE, which finds nothing in the new table.
        Commit(connection, values);
    }
    // The old file's journal must never be played back into the new one.
    std::filesystem::remove(file.string() + "-journal");
    Files::Move(draft, file);
}

}  // namespace engine::SaveDatabase
