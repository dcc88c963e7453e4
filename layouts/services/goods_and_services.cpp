#include "layouts/services/goods_and_services.h"

#include <algorithm>

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::layouts {
namespace {

int CeilDiv(int value, int by) { return (value + by - 1) / by; }

std::string Piece(const PieceRule& rule, const std::string& text) {
  std::string piece = rule.trocaAcentos ? TrocaAcentos(text) : text;
  return rule.fillTo > 0 ? piece + Espacos(rule.fillTo - static_cast<int>(Length(piece))) : piece;
}

std::string Limpa(const data::DataSet& row) { return JuntaLinhas(RetiraAcentos(row.FieldByName("DESCRICAO").AsString())); }

class Loop {
 public:
  Loop(const GoodsAndServicesArea& area, print::TRDprint& printer, const NoteContext& note,
       const GoodsAndServicesHooks& hooks)
      : area_(area), printer_(printer), note_(note), hooks_(hooks) {}

  GoodsAndServicesResult Run() {
    Open(goods_, area_.goodsQuery);
    Open(services_, area_.serviceQuery);
    hasGoods_ = !goods_.Eof();
    hasServices_ = !services_.Eof();
    Count();
    productLine_ = area_.productLine;
    serviceLine_ = area_.serviceLine;
    while (!goods_.Eof() || !services_.Eof()) {
      const bool goodsStep = !goods_.Eof() && (estimate_ > 1 || (estimate_ == 1 && remaining_ <= 12));
      if (goodsStep) PrintGoodsRow();
      // The held-back last goods row on a page whose goods area is not full: the page's services
      // print as when it is full, or neither area would ever move.
      ImprimeServicos(/*force=*/!goodsStep && !goods_.Eof());
    }
    return {productLine_, serviceLine_, hasGoods_, hasServices_};
  }

 private:
  void Open(data::Query& query, const std::string& sql) {
    query.SQL.SetText(sql);
    query.ParamByName("SEQ_NOTA").SetValue(note_.note.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    query.Open();
  }

  void Count() {
    for (goods_.First(); !goods_.Eof(); goods_.Next()) {
      const int length = Length(goods_.FieldByName("DESCRICAO").AsString());
      estimate_ += 1 + (length > area_.estimateLength ? std::min(CeilDiv(length, area_.estimateLength), 4) : 0);
    }
    goods_.First();
    for (services_.First(); !services_.Eof(); services_.Next()) {
      ++remaining_;
      const int length = Length(services_.FieldByName("DESCRICAO").AsString());
      if (length > area_.estimateLength) estimate_ += CeilDiv(length, area_.estimateLength);
    }
    services_.First();
  }

  void PrintGoodsRow() {
    goodsCarried_ += goods_.FieldByName("VALOR_TOTAL").AsFloat();
    if (goods_.FieldByName("TIPO").AsString() == "I") {
      const NoteContext context{note_.note, &goods_, note_.number};
      PrintLine(printer_, productLine_, area_.goodsColumns, context, goods_);
      ++productCount_;
      const PieceRule& rule = area_.goodsDescription;
      const std::string text = Limpa(goods_);
      PrintText(printer_, productLine_, rule.column, Piece(rule, Copy(text, 1, rule.firstLength)), rule.font);
      for (int piece = 1; piece < rule.maxPieces; ++piece) {
        const int start = rule.firstLength + (piece - 1) * rule.laterLength + 1;
        if (Length(text) < start) break;
        ++productLine_;
        ++productCount_;
        ImprimeServicos(false);
        PrintText(printer_, productLine_, rule.column, Piece(rule, Copy(text, start, rule.laterLength)), rule.font);
      }
    } else if (area_.otherGoodsRow != nullptr) {
      area_.otherGoodsRow(printer_, goods_, productLine_, hasServices_);
    }
    goods_.Next();
    ++productLine_;
    --estimate_;
  }

  void ImprimeServicos(bool force) {
    if (force || goods_.Eof() || productCount_ >= area_.goodsLinesPerPage) {
      if (area_.passesRestartEachRun) serviceCount_ = 0;
      while (!services_.Eof() && serviceCount_ < area_.servicePasses) {
        if (!goods_.Eof() && remaining_ == 1) break;  // the last service waits for the last page
        ++serviceCount_;
        if (services_.FieldByName("TIPO").AsString() != "I" && area_.otherServiceRow != nullptr) {
          area_.otherServiceRow(printer_, services_, serviceLine_);
          services_.Next();
        } else if (!ServicePass()) {
          break;
        }
        ++serviceLine_;
        --remaining_;
      }
      if (hooks_.afterServiceRun) hooks_.afterServiceRun(serviceLine_);
      carry_ = !goods_.Eof() || !services_.Eof() || !pending_.empty();
    }
    if (carry_) NewPage();
  }

  // One pass of the current service: its first line (values and IRRF when it starts), one or two
  // pieces of its description. False when the rest waits for the next page.
  bool ServicePass() {
    const PieceRule& rule = area_.serviceDescription;
    const double irrf = services_.FieldByName("IRRF").AsFloat();
    const double valor = services_.FieldByName("VALOR_TOTAL").AsFloat();
    if (pending_.empty()) {
      serviceCarried_ += valor;
      if (area_.incomeTax == IncomeTaxLine::EveryPass) irrfTotal_ += irrf / 100 * valor;
      const NoteContext context{note_.note, &services_, note_.number};
      PrintLine(printer_, serviceLine_, area_.serviceColumns, context, services_);
      pending_ = Limpa(services_);
    }
    PrintText(printer_, serviceLine_, rule.column, Piece(rule, Copy(pending_, 1, rule.firstLength)), rule.font);
    pending_ = Copy(pending_, rule.firstLength + 1, Length(pending_));
    if (Length(pending_) > 1) {
      if (area_.secondPieceWaitsWhenFull && serviceCount_ == area_.servicePasses) return false;
      ++serviceLine_;
      ++serviceCount_;
      PrintText(printer_, serviceLine_, rule.column, Piece(PieceRule{rule.column, rule.font, 0, 0, 0, true, rule.fillTo},
                                                            Copy(pending_, 1, rule.laterLength)),
                rule.font);
      pending_ = Copy(pending_, rule.laterLength + 1, Length(pending_));
    }
    const bool complete = pending_.empty();
    if (irrf > 0 && (area_.incomeTax == IncomeTaxLine::EveryPass ||
                     (area_.incomeTax == IncomeTaxLine::WhenComplete && complete))) {
      if (area_.incomeTax == IncomeTaxLine::WhenComplete) irrfTotal_ += irrf / 100 * valor;
      ++serviceLine_;
      PrintText(printer_, serviceLine_, area_.incomeTaxColumn,
                "Imposto de Renda Retido na Fonte " + FormatFloat("###,###,##0.00", irrfTotal_), area_.incomeTaxFont);
    }
    if (complete) services_.Next();
    return true;
  }

  void NewPage() {
    if (goodsCarried_ > 0)
      PrintText(printer_, productLine_, area_.carryOutColumn,
                "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", goodsCarried_), kStandard);
    if (serviceCarried_ > 0)
      PrintText(printer_, serviceLine_, area_.carryOutColumn,
                "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", serviceCarried_), kStandard);
    if (hooks_.closePage) hooks_.closePage(hasServices_);
    printer_.Novapagina();
    if (hooks_.continuationHead) hooks_.continuationHead();
    productLine_ = area_.productLine;
    serviceLine_ = area_.serviceLine;
    productCount_ = 0;
    serviceCount_ = 0;
    carry_ = false;
    if (goodsCarried_ > 0) {
      PrintText(printer_, productLine_, area_.goodsCarryInColumn,
                "DE TRANSPORTE ..... " + FormatFloat("###,###,##0.00", goodsCarried_), kStandard);
      productCount_ = 1;
      ++productLine_;
    }
    if (serviceCarried_ > 0) {
      PrintText(printer_, serviceLine_, area_.serviceCarryInColumn,
                "DE TRANSPORTE ..... " + FormatFloat("###,###,##0.00", serviceCarried_), kStandard);
      serviceCount_ = 1;
      ++serviceLine_;
    }
  }

  const GoodsAndServicesArea& area_;
  print::TRDprint& printer_;
  const NoteContext& note_;
  const GoodsAndServicesHooks& hooks_;
  data::Query goods_;
  data::Query services_;
  bool hasGoods_ = false;
  bool hasServices_ = false;
  int productLine_ = 0;
  int serviceLine_ = 0;
  int productCount_ = 0;
  int serviceCount_ = 0;
  int estimate_ = 0;
  int remaining_ = 0;
  std::string pending_;
  double goodsCarried_ = 0;
  double serviceCarried_ = 0;
  double irrfTotal_ = 0;
  bool carry_ = false;
};

}  // namespace

GoodsAndServicesResult ImprimeProdutosEServicos(const GoodsAndServicesArea& area, print::TRDprint& printer,
                                                const NoteContext& note, const GoodsAndServicesHooks& hooks) {
  return Loop(area, printer, note, hooks).Run();
}

}  // namespace korva::layouts
