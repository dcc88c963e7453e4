// The Calvoro guide of a manual invoice: the report re-sorted by product code, blocks of 15 item
// lines from line 12, each page closed by the guide's own block (lines 27 to 39) with that page's
// totals, the remark (a line of 126 '*', "Obs:" and the memo, in lines of 126 padded with 'X') at
// the foot of every block that reaches it, and the sender and shipper of the plant rule. The page
// is the form's default guide page (44 lines of 136 columns); the guide prints no "CONTINUA..."
// and writes nothing back into the form.
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/remetente_calvoro.h"
#include "layouts/manual_invoice_guides/item_guia.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using F = invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using print::Fonte;

constexpr int kPrimeiraLinha = 12;
constexpr int kLinhasBloco = 15;
constexpr int kLargura = 126;  // remark lines and the '*' line
constexpr int kColunaObservacao = 5;
constexpr layouts::ColunasItemGuia kColunasItem{.descricao = 5,
                                                .peso = 76,
                                                .larguraPeso = 15,
                                                .quantidade = 96,
                                                .larguraQuantidade = 9,
                                                .naturezaVolume = 115};

// What the closing block prints besides the report's current row and the form's edits.
struct Pagina {
  F& f;
  double peso, quantidade;
  const std::string& remetente;
  const std::string& consignatario;
  const std::string& embarcador;

  std::string Campo(const char* nome) const { return f.Q_Relatorio.FieldByName(nome).AsString(); }
};

struct CampoBloco {
  int linha, coluna;
  Fonte fonte;
  std::string (*texto)(const Pagina&);
};

const CampoBloco kBloco[] = {
    {27, 18, Fonte::comp17, [](const Pagina& p) { return p.Campo("NOTAS"); }},
    {27, 58, Fonte::comp17, [](const Pagina& p) { return p.f.edSerie->Text(); }},
    {27, 76, Fonte::comp17, [](const Pagina& p) { return AlinhaDireita(FormatFloat(",0.000", p.peso), 15); }},
    {27, 96, Fonte::comp17, [](const Pagina& p) { return AlinhaDireita(FormatFloat(",0.00", p.quantidade), 9); }},
    {27, 122, Fonte::comp17, [](const Pagina& p) { return p.f.edGrau1->Text() + " " + p.f.edGrau2->Text(); }},
    {29, 28, Fonte::comp17, [](const Pagina& p) { return p.Campo("PONTO_EMBARQUE"); }},
    {29, 84, Fonte::comp17, [](const Pagina& p) { return p.remetente; }},
    {31, 28, Fonte::comp17, [](const Pagina&) { return std::string("CARIMBO OFICIAL"); }},
    {31, 84, Fonte::comp17, [](const Pagina& p) { return p.consignatario; }},
    {32, 35, Fonte::comp17,
     [](const Pagina& p) {
       const std::string origem = p.Campo("ESTABELECIMENTO_ORIGEM");
       return origem.empty() ? "S.I.F " + p.Campo("SIF") : origem;
     }},
    {32, 86, Fonte::comp17, [](const Pagina& p) { return p.embarcador; }},
    {34, 33, Fonte::comp17, [](const Pagina& p) { return p.f.edMeioTransporte->Text(); }},
    {34, 84, Fonte::comp17, [](const Pagina& p) { return p.Campo("DESTINO"); }},
    // The seal time prints also when none was given.
    {35, 35, Fonte::comp17, [](const Pagina& p) { return TimeToStr(p.f.AdrockDateTimeEdit3->Time()); }},
    {35, 84, Fonte::comp17, [](const Pagina& p) { return p.f.edNumeroLacre->Text() + " / S.I.F " + p.Campo("SIF"); }},
    {37, 74, Fonte::comp17, [](const Pagina& p) { return FormatFloat("00", p.f.edVias->Value()); }},
    {39, 72, Fonte::comp17, [](const Pagina& p) { return p.Campo("CIDADE"); }},
    {39, 98, Fonte::normal, [](const Pagina&) { return FormatDateTime("DD", Date()); }},
    {39, 110, Fonte::normal, [](const Pagina&) { return MesPorExtenso(DecodificaDataHora(Date()).Mes); }},
    {39, 128, Fonte::normal, [](const Pagina&) { return FormatDateTime("YYYY", Date()); }},
};

// The report in the order of the items' product codes; its parameters keep their values.
void OrdenaPorProduto(data::Query& query) {
  query.Close();
  query.SQL.SetText("SELECT * FROM ( " + query.SQL.Text() + " ) ORDER BY PRODUTO");
  query.Open();
}

class GuiaCalvoro {
 public:
  explicit GuiaCalvoro(F& f) : f_(f), r_(f.Q_Relatorio) {}

  void Imprime() {
    observacao_ = Observacao();
    linhasObservacao_ = Trim(f_.Memo1->Text()).empty() ? 0 : (Length(observacao_) + kLargura - 1) / kLargura;
    OrdenaPorProduto(r_);
    r_.First();
    consignatario_ = r_.FieldByName("CONSIGNATARIO").AsString();
    referencias_ = layouts::RemetenteEmbarcadorCalvoro(r_, layouts::kPlantaGuiaCalvoro);
    while (!r_.Eof()) {
      if (Usadas() == kLinhasBloco) QuebraPagina();
      ImprimeItem();
      // The remark fills the last lines of every block that reaches them.
      if (linhasObservacao_ > 0 && Usadas() == kLinhasBloco - linhasObservacao_) {
        while (!observacao_.empty()) ImprimePeca();
        observacao_ = Observacao();
      }
      r_.Next();
      f_.VerificaDiversos();
    }
    if (Usadas() > 0 && Usadas() < kLinhasBloco) {
      if (linhasObservacao_ == 0) {
        Comp17(linha_, kColunaObservacao, Replicar('*', kLargura));
      } else {
        // Right after the last item, cut at the block's end; once used up, lines of 'X'.
        while (Usadas() < kLinhasBloco) ImprimePeca();
      }
    }
    ImprimeBloco();
  }

 private:
  std::string Observacao() const { return ReplicarTexto("*", kLargura) + "Obs:" + Trim(f_.Memo1->Text()); }
  int Usadas() const { return linha_ - kPrimeiraLinha; }

  void Comp17(int linha, int coluna, const std::string& texto) {
    f_.RDprint1.ImpF(linha, coluna, texto, print::FontSet(Fonte::comp17));
  }

  void ImprimeItem() {
    layouts::ImprimeItemGuia(f_, linha_, kColunasItem, totais_);
    ++linha_;
  }

  // The next 126 characters of the remark, the last ones padded with 'X', on the current line.
  void ImprimePeca() {
    if (Length(observacao_) < kLargura) observacao_ += ReplicarTexto("X", kLargura - Length(observacao_));
    Comp17(linha_, kColunaObservacao, F::RemoveChar(Trim(Copy(observacao_, 1, kLargura))));
    observacao_ = Copy(observacao_, kLargura + 1);
    ++linha_;
  }

  void QuebraPagina() {
    ImprimeBloco();
    linha_ = kPrimeiraLinha;
    f_.RDprint1.Novapagina();
    totais_ = {};
  }

  void ImprimeBloco() {
    const Pagina pagina{f_, totais_.peso, totais_.quantidade, referencias_.remetente, consignatario_, referencias_.embarcador};
    for (const CampoBloco& campo : kBloco)
      f_.RDprint1.ImpF(campo.linha, campo.coluna, campo.texto(pagina), print::FontSet(campo.fonte));
  }

  F& f_;
  data::Query& r_;
  int linha_ = kPrimeiraLinha;
  layouts::TotaisPaginaGuia totais_;
  std::string observacao_;
  int linhasObservacao_ = 0;
  std::string consignatario_;
  layouts::RemetenteEmbarcador referencias_;
};

}  // namespace

void Impressao_Guia_Transito_Avulso_Calvoro(F** form) { GuiaCalvoro(**form).Imprime(); }

}  // namespace korva
