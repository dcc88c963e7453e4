#pragma once
// Stock that changed its product, on top of the registered webhooks API: an inbound invoice
// (900) whose reception broke composite product 60 (material 50) into products 61 and 62, and a
// load list (30) whose two orders drew lots of products 80 and 81 on the current account of
// product 70, a reclassification table (40) whose production order of product 70 made lots of 80
// and 81, and a planning table (41) whose production order deboned product 60.
#include "webhooks_fixture.h"

namespace korva::test {

class ReclassificacaoFixture : public WebhooksFixture {
 public:
  ReclassificacaoFixture();
};

}  // namespace korva::test
