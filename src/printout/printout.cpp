#include "printout/printout.h"

#include "printout/job_text.h"

namespace mdx {

std::string RenderJob(const std::string& job, PrintFormat format) {
  switch (format) {
    case PrintFormat::Raw:
      return job;
    case PrintFormat::Text:
      return JobAsText(job);
    case PrintFormat::Pdf:
      return JobAsPdf(job, SystemPaper());
  }
  return job;
}

}  // namespace mdx
