# scripts/service_ports.sh - sourced by the services' scripts: the loopback
# ports their servers listen on, and the processes that are their servers.

# Something listens on 127.0.0.1:$1.
port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# The first port from $1 on that nothing listens on.
free_port_from() {
    local port=$1
    while port_in_use "$port"; do port=$((port + 1)); done
    echo "$port"
}

# Waits up to ten seconds until the process $2 itself listens on port $1.
# A port found free may be taken before the server binds it (a client's
# outgoing or passive data port on a busy machine): then the server ends,
# and this fails at once, so the caller tries the next port, instead of
# taking the other program's listener for its own.
own_listener_up() {
    local port=$1 pid=$2 tries
    for ((tries = 0; tries < 100; ++tries)); do
        ss -Hltnp "sport = :$port" 2>/dev/null | grep -q "pid=$pid," && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The pid the file $1 holds while that process is still the service's own
# server: one whose arguments include $2 exactly (a path of the service's
# folder). A pid file its server outlived (a machine or container started
# afresh, a build tree kept from an earlier run) may name another process by
# now; that one is neither taken for the server nor stopped.
own_server_pid() {
    local pid
    [[ -f $1 ]] || return 1
    pid=$(cat "$1" 2>/dev/null) || return 1
    [[ $pid =~ ^[0-9]+$ && -r /proc/$pid/cmdline ]] || return 1
    tr '\0' '\n' 2>/dev/null < "/proc/$pid/cmdline" | grep -qxF -- "$2" || return 1
    echo "$pid"
}
