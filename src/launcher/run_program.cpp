/*
 * Runs programs from the package's directory, either in one call or prepared first and let go
 * later. Both ways turn an error result into a Failure that names the full path, the arguments and
 * the cause, while a program's own exit status goes back to the caller unjudged.
 */
#include "launcher/run_program.h"

namespace v2k::launcher {
namespace {

const char* ExecErrorText(std::error_code error) {
    switch (static_cast<std::errc>(error.value())) {
        case std::errc::no_such_file_or_directory: return "File not found";
        case std::errc::not_a_directory: return "Path not found";
        case std::errc::permission_denied: return "Access denied";
        case std::errc::bad_file_descriptor: return "Invalid handle";
        case std::errc::not_enough_memory: return "Not enough memory";
        case std::errc::argument_list_too_long: return "Invalid environment";
        case std::errc::executable_format_error: return "Invalid format";
        case std::errc::too_many_files_open: return "No more files";
        // Any other error leaves the line ending in a space after the last argument, with no
        // cause.
        default: return "";
    }
}

[[noreturn]] void ReportExecError(const Path& program, const Arguments& arguments,
                                  std::error_code error) {
    std::string line = program;
    for (const std::string& argument : arguments) line += ' ' + argument;
    throw Failure{line + ' ' + ExecErrorText(error)};
}

}  // namespace

// The members are initialised in the order of their declaration, so started_ must stay declared
// last: it is built from program_ and from arguments_, into which the parameter has already been
// moved.
PreparedRun::PreparedRun(const Path& name, Arguments arguments)
    : program_(ProgramDirectory() / name),
      arguments_(std::move(arguments)),
      started_(program_, arguments_) {}

ExitStatus PreparedRun::AwaitDone() {
    const Result<ExitStatus> status = started_.AwaitDone();
    if (!status) ReportExecError(program_, arguments_, status.Error());
    return *status;
}

ExitStatus RunProgram(const Path& name, const Arguments& arguments) {
    const Path program = ProgramDirectory() / name;
    const Result<ExitStatus> status = ExecuteProgram(program, arguments);
    if (!status) ReportExecError(program, arguments, status.Error());
    return *status;
}

}  // namespace v2k::launcher
