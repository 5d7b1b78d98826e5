/*
 * Turns a compiled scheme into a stored result for each drawn output. Calculate passes a row of
 * gates: a compile error, too many outputs, a link that cannot be read and a failed reduction each
 * end it with a message. ReadFunctions gives one transfer function per letter, ReduceOutputs
 * combines them into one function per output, and StoreResults merges those into the scheme's
 * records by letter. StoreResults runs after the last gate, so a failure leaves the old records as
 * they were.
 */
#include "analyser/calculation.h"

#include <algorithm>

#include "analyser/stored_names.h"
#include "numeric/step_response.h"
#include "numeric/transfer_function_file.h"

namespace v2k::analyser {
namespace {

constexpr TextLiteral kIncompleteTypes = " Неполное заполнение таблицы типов "_cp;
constexpr TextLiteral kNoFile = "файл не выбран"_cp;

// The error's own value is printed as a character, so a new CompileError needs a value that can be
// shown. Without a branch of its own it also gets the last of the three wordings.
Text CompileErrorText(CompileError error) {
    const TextView fault = error == CompileError::JunctionLoop ? "сумматоры замкнуты в кольцо"_cp
                           : error == CompileError::SignalsMeet
                               ? "сигналы сходятся без сумматора"_cp
                               : "линия не доходит до элемента"_cp;
    return " Ошибка "_cp + static_cast<char>(error) + ": "_cp + Text(fault) +
           ". Исправьте схему "_cp;
}

/// What keeps the rules from a result, and what the user can change.
Text UnsolvedHint(ReductionFailure failure) {
    switch (failure) {
        case ReductionFailure::LoopGainOfOne:
            return " Усиление контура ровно 1, знаменатель равен 0. Измените звено контура "_cp;
        case ReductionFailure::OrderTooHigh:
            return " Порядок функции выше 30. Уменьшите число или порядок звеньев "_cp;
        case ReductionFailure::CoefficientsOutOfRange:
            return " Коэффициенты вне диапазона чисел. Измените масштаб звеньев "_cp;
        default: return " Ни одно правило не подходит. Разведите переплетенные контуры "_cp;
    }
}

// The compile error matters for NotCompiled alone. Failures without a case of their own share one
// message, and UnsolvedHint tells them apart in the detail.
CalculationFailure ReductionFailureOf(ReductionFailure failure, CompileError error) {
    switch (failure) {
        case ReductionFailure::NotCompiled: return {CompileErrorText(error)};
        case ReductionFailure::NoOutput:
            return {" В схеме нет выхода. Добавьте его клавишей Ф6 "_cp};
        case ReductionFailure::RepeatedOutput:
            return {" Два выхода названы одной буквой. Замените один из них "_cp};
        case ReductionFailure::MissingFunction: return {kIncompleteTypes};
        default: return {" Cхема не решается заложенными методами "_cp, UnsolvedHint(failure)};
    }
}

/// The file's name comes last, where the edge of the screen may cut it.
CalculationFailure LinkFailure(char letter, const Text& cause) {
    return {kIncompleteTypes, " Задайте "_cp + letter + " в меню Таблица/Типов: "_cp + cause};
}

// Finds the first element that needs a function but has no row in the table of types. Asking
// before any file is read lets the message name the letter.
std::optional<char> UnlistedLetter(const SchemeDocument& scheme) {
    for (const Branch& branch : scheme.compiled.elements) {
        const bool listed =
            std::ranges::count(scheme.types, branch.letter, &LetterFile::letter) > 0;
        if (branch.NeedsFunction() && !listed) return branch.letter;
    }
    return std::nullopt;
}

Result<LetterFunctions, CalculationFailure> ReadFunctions(const SchemeDocument& scheme) {
    if (const auto letter = UnlistedLetter(scheme)) return LinkFailure(*letter, kNoFile);
    LetterFunctions functions;
    const Path here = CurrentDirectory();
    // Goes through the table and not through the elements, so a row with a bad or empty link stops
    // the calculation even if no element uses its letter.
    for (const auto& [letter, name] : scheme.types) {
        if (name.empty()) return LinkFailure(letter, kNoFile);
        const auto function = ReadTransferFunctionFile(LocatedFile(name, scheme.home, here));
        if (!function)
            return LinkFailure(letter, FileErrorText(function.Error()) + " - "_cp + name);
        functions.emplace(letter, *function);
    }
    return functions;
}

/// The records of outputs that are still drawn keep their settings and their order.
void StoreResults(std::vector<OutputRecord>& outputs, const std::vector<OutputFunction>& results) {
    Text kept;
    // The letters seen so far are collected in kept, also those of dropped records, so the first
    // record of a letter wins. With records A, B, A and results for A and C, the first A stays, B
    // goes for want of a result and the second A goes as a repeat; C is then added below.
    std::erase_if(outputs, [&](const OutputRecord& output) {
        const bool repeated = kept.find(output.letter) != Text::npos;
        kept += output.letter;
        return repeated || std::ranges::count(results, output.letter, &OutputFunction::letter) == 0;
    });
    for (const auto& [letter, function, poles] : results) {
        auto output = std::ranges::find(outputs, letter, &OutputRecord::letter);
        if (output == outputs.end()) {
            // A new record goes to the front, so two new outputs end up in the reverse of their
            // order in the results. The iterator is taken from insert, because the insertion may
            // move the whole vector.
            output = outputs.insert(outputs.begin(), {.letter = letter, .wantsStepTable = true});
        }
        // The poles that h(t) is computed from, so that the ranges agree with its table.
        StepPoles step = StepResponsePoles(function, poles);
        // Members in braces are initialised from left to right, so the ranges are computed while
        // step.poles still holds its data. Putting the moved poles first would leave nothing to
        // compute them from.
        output->result = {function, ComputeRecommendedRanges(step.poles.stored),
                          std::move(step.poles), std::move(step.response)};
    }
}

}  // namespace

std::optional<CalculationFailure> Calculate(SchemeDocument& scheme,
                                            const ProgressListener& progress) {
    const auto& [elements, error] = scheme.compiled;
    if (error != CompileError::None) return CalculationFailure{CompileErrorText(error)};
    // Ten outputs still pass; the eleventh is refused before any link file is read.
    if (std::ranges::count_if(elements, &Branch::IsOutput) > kMostOutputs) {
        return CalculationFailure{" В схеме больше "_cp + IntegerText(kMostOutputs) +
                                  " выходов. Удалите лишние "_cp};
    }
    const auto functions = ReadFunctions(scheme);
    if (!functions) return functions.Error();
    const auto results = ReduceOutputs(scheme.compiled, *functions, progress);
    if (!results) return ReductionFailureOf(results.Error(), error);
    StoreResults(scheme.outputs, *results);
    // Lowered only once the results are stored, since ShowGraphs refuses to draw curves while this
    // flag is up.
    scheme.recalculationNeeded = false;
    return std::nullopt;
}

}  // namespace v2k::analyser
