// The console table of a benchmark program, and the time per iteration of each
// run kept by its name (the function name, then "/" and the arguments when it
// has any), in the benchmark's own unit: the time of a single run, and each
// aggregate of a repeated one ("median", or a statistic of the program's own).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            if (run.run_type == Run::RT_Aggregate)
                times[{name, run.aggregate_name}] = run.GetAdjustedRealTime();
            else if (run.iterations > 0)
                times[{name, std::string()}] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The aggregate of that name of the run, else the time of its single run;
    // 0 when neither was reported.
    double time(const std::string &name, const std::string &aggregate) const
    {
        if (const auto a = times.find({name, aggregate}); a != times.end())
            return a->second;
        if (const auto s = times.find({name, std::string()}); s != times.end())
            return s->second;
        return 0.0;
    }

private:
    std::map<std::pair<std::string, std::string>, double> times;
};
