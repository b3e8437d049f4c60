#pragma once

// How the real-time view shows the polling of live readings: its start and stop buttons,
// its status picture and whether its meters still stand for the instrument.
enum class PollingShown {
    Idle,     // start enabled, stop disabled, picture "not polling"
    Polling,  // start disabled, stop enabled, picture "polling"; the trend starts empty
    Stopping, // both disabled until the outstanding reply is in
    Lost,     // as Idle, and the readings shown are marked as stopped: the instrument no
              // longer answers
};
