/*
 * Forks a child per processor in the caller's affinity mask, pins it there to spin, and kills and
 * reaps the children on destruction.
 */
#pragma once

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// Keeps every processor this process may run on busy for its lifetime: a process spinning on
// each, at normal priority.
class ProcessorHog {
public:
    ProcessorHog()
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
            return;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (!CPU_ISSET(cpu, &allowed))
                continue;
            const pid_t child = ::fork();
            if (child == 0) {
                // Ends the child even if the parent dies without running the destructor.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                sched_setaffinity(0, sizeof one, &one);
                // Volatile makes every store count as a side effect, so the loop cannot be
                // optimised away.
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            // A failed fork gives -1, which must stay out of the list: kill(-1) would signal every
            // process it may.
            if (child > 0)
                m_children.push_back(child);
        }
    }
    ~ProcessorHog()
    {
        for (const pid_t child : m_children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }
    // A copy would kill and wait for the same pids twice.
    ProcessorHog(const ProcessorHog&) = delete;
    ProcessorHog& operator=(const ProcessorHog&) = delete;

private:
    std::vector<pid_t> m_children;
};
