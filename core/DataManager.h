// The typed-record writer: records queued in order and written as a byte file
// of (type, length, payload) records, little-endian, with no file header.
#pragma once

#include <memory>
#include <string>

#include "core/Object.h"
#include "platform/Stream.h"

class Data : public Object {
 public:
  int _type = 0;  // 0 byte, 1 integer, 2 text
  std::string _value;
  int _length = 0;  // characters of _value for type 2, else 0
};

class DataManager : public Object {
 public:
  DataManager();
  int QueueData(int type, const std::string& value);
  int FlushData();
  int GetData();
  // Writes the queue (which stays queued) to `filename`, replacing it.
  int WriteData(const std::string& filename);
  int SetFile(const std::string& filename);

  ObjectListPtr _queue;
  platform::StreamPtr _file;
  std::string _filename;
};
