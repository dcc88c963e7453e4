// The Tovarelo guide of a manual invoice: its own page (48 lines at eight lines an inch), an item
// area of 14 lines from line 17 under the guide's block (lines 33 to 49) printed on every page
// with that page's totals, the remark in lines of 131 kept at the foot of the item area of the
// first page and again of the last one, and the free item lines voided with lines of 'x'. Edible
// and inedible goods print alike; the guide writes nothing back into the form. The form's columns
// stand 7 to the left of the usual grid; the columns below are the printed ones.
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/item_guia.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using F = invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

constexpr int kPrimeiraLinha = 17;
constexpr int kLinhasArea = 14;
constexpr int kUltimaLinha = kPrimeiraLinha + kLinhasArea - 1;  // 30
constexpr int kLargura = 131;                                   // remark and 'x' lines
constexpr int kLinhasReservaveis = 8;
constexpr layouts::ColunasItemGuia kColunasItem{.descricao = 1,
                                                .peso = 68,
                                                .larguraPeso = 15,
                                                .quantidade = 86,
                                                .larguraQuantidade = 10,
                                                .naturezaVolume = 108};

// The establishment Tovarelo's form names under the shipping point (installation setting).
std::string Estabelecimento() { return layouts::ConfiguracaoLayout("tovarelo_guide_establishment_name"); }

struct Pagina {
  F& f;
  double peso, quantidade;
  const std::string& consignatario;
  const std::string& embarcador;

  std::string Campo(const char* nome) const { return f.Q_Relatorio.FieldByName(nome).AsString(); }
};

// A text of the block; an empty one prints nothing.
struct CampoBloco {
  int linha, coluna;
  std::string (*texto)(const Pagina&);
};

const CampoBloco kBloco[] = {
    {33, 18, [](const Pagina& p) { return p.Campo("NOTAS"); }},
    {33, 41, [](const Pagina& p) { return p.f.edSerie->Text(); }},
    {33, 68, [](const Pagina& p) { return AlinhaDireita(FormatFloat(",0.000", p.peso), 15); }},
    {33, 86, [](const Pagina& p) { return AlinhaDireita(FormatFloat(",0.00", p.quantidade), 10); }},
    {33, 115,
     [](const Pagina& p) {
       return p.f.edGrau1->Text() == "0" ? std::string() : p.f.edGrau1->Text() + " " + p.f.edGrau2->Text();
     }},
    {36, 22, [](const Pagina& p) { return p.Campo("PONTO_EMBARQUE"); }},
    {36, 83, [](const Pagina& p) { return p.Campo("REMETENTE"); }},
    {38, 22, [](const Pagina&) { return Estabelecimento(); }},
    {38, 83, [](const Pagina& p) { return p.consignatario; }},
    {40, 32,
     [](const Pagina& p) {
       return "SIF - " + (Trim(p.f.EdtSif->Text()).empty() ? p.Campo("SIF") : p.f.EdtSif->Text());
     }},
    {40, 83, [](const Pagina& p) { return p.embarcador; }},
    {42, 25,
     [](const Pagina& p) {
       const std::string meio = p.f.edMeioTransporte->Text();
       return meio.empty() ? "ROD: " + p.f.edPlaca->Text() : meio;
     }},
    {42, 83, [](const Pagina& p) { return p.Campo("DESTINO"); }},
    {44, 42,
     [](const Pagina& p) {
       const TDateTime hora = p.f.AdrockDateTimeEdit3->Time();
       return hora == 0 ? std::string() : TimeToStr(hora);
     }},
    {44, 83, [](const Pagina& p) { return p.f.edNumeroLacre->Text(); }},
    {46, 81, [](const Pagina& p) { return FormatFloat("00", p.f.edVias->Value()); }},
    // The date line stands below the page length the guide sets, where the form has it.
    {49, 33, [](const Pagina& p) { return AlinhaDireita(p.Campo("PONTO_EMBARQUE"), 30); }},
    {49, 73, [](const Pagina&) { return FormatDateTime("DD", Date()); }},
    {49, 83, [](const Pagina&) { return MesPorExtenso(DecodificaDataHora(Date()).Mes); }},
    {49, 123, [](const Pagina&) { return FormatDateTime("YYYY", Date()); }},
};

class GuiaTovarelo {
 public:
  explicit GuiaTovarelo(F& f) : f_(f), r_(f.Q_Relatorio) {}

  void Imprime() {
    f_.RDprint1.TamanhoQteLPP = print::TamanhoLPP::Oito;
    f_.RDprint1.TamanhoQteLinhas = 48;
    // The frame's product check; the kind of goods chooses nothing on this form.
    layouts::VerificaProdutoGuiaAvulsa();
    r_.First();
    consignatario_ = r_.FieldByName("CONSIGNATARIO").AsString();
    embarcador_ = r_.FieldByName("EMBARCADOR").AsString();
    ReservaObservacao();
    while (!r_.Eof()) {
      ++itens_;
      if (Usadas() == kLinhasArea) QuebraPagina();
      ImprimeItem();
      // The first page keeps its last lines for the remark, right after its last item.
      if (linhasObservacao_ >= 1 && itens_ == kLinhasArea - linhasObservacao_)
        while (!observacao_.empty()) ImprimePeca();
    }
    FechaArea();
    ImprimeBloco();
  }

 private:
  int Usadas() const { return linha_ - kPrimeiraLinha; }
  std::string Memo() const { return Trim(f_.Memo1->Text()); }

  // Up to eight lines of the item area's foot are kept for the remark; a longer one keeps none
  // and follows the items.
  void ReservaObservacao() {
    observacao_ = Memo();
    const int tamanho = Length(observacao_);
    if (tamanho == 0) {
      linhasObservacao_ = 0;
      inicioObservacao_ = kUltimaLinha;
    } else if (tamanho <= kLinhasReservaveis * kLargura) {
      linhasObservacao_ = (tamanho + kLargura - 1) / kLargura;
      inicioObservacao_ = kUltimaLinha - linhasObservacao_;
    } else {
      linhasObservacao_ = 0;
      inicioObservacao_ = kPrimeiraLinha;
    }
  }

  void Comp17(int linha, int coluna, const std::string& texto) {
    if (!texto.empty()) f_.RDprint1.ImpF(linha, coluna, texto, print::FontSet(print::Fonte::comp17));
  }

  void ImprimeItem() {
    layouts::ImprimeItemGuia(f_, linha_, kColunasItem, totais_);
    r_.Next();
    ++linha_;
    f_.VerificaDiversos();
  }

  // The next 131 characters of the remark on the current line; once used up, a blank line.
  void ImprimePeca() {
    const std::string peca = Copy(observacao_, 1, kLargura);
    Comp17(linha_, 1, F::RemoveChar(Trim(peca)));
    observacao_ = Copy(observacao_, kLargura + 1);
    ++linha_;
  }

  // The last page: 'x' lines down to the remark's start, then the remark; what does not fit below
  // the items goes on a further page.
  void FechaArea() {
    if (itens_ != kLinhasArea - linhasObservacao_) observacao_ = Memo();
    while (!observacao_.empty() || Usadas() < kLinhasArea) {
      if (Usadas() >= kLinhasArea) QuebraPagina();
      if (linha_ <= inicioObservacao_) {
        Comp17(linha_, 1, Replicar('x', kLargura));
        ++linha_;
      } else {
        ImprimePeca();
      }
    }
  }

  void QuebraPagina() {
    ImprimeBloco();
    linha_ = kPrimeiraLinha;
    f_.RDprint1.Novapagina();
    totais_ = {};
  }

  void ImprimeBloco() {
    const Pagina pagina{f_, totais_.peso, totais_.quantidade, consignatario_, embarcador_};
    for (const CampoBloco& campo : kBloco) Comp17(campo.linha, campo.coluna, campo.texto(pagina));
  }

  F& f_;
  data::Query& r_;
  int linha_ = kPrimeiraLinha;
  int itens_ = 0;  // rows printed since the start, across pages
  layouts::TotaisPaginaGuia totais_;
  std::string observacao_;
  int linhasObservacao_ = 0;
  int inicioObservacao_ = kUltimaLinha;  // the last item-area line before the remark
  std::string consignatario_, embarcador_;
};

}  // namespace

void Impressao_Guia_Transito_Avulso_Tovarelo(F** form) { GuiaTovarelo(**form).Imprime(); }

}  // namespace korva
