// The Calvoro-design certificates of manual invoices: Calvoro, CalvoroNorte and Brivanti print their
// own closing block at lines 24 to 34 under twelve item lines from line 11. Calvoro and
// CalvoroNorte follow the frame's page loop with the three-piece remarks; Brivanti also starts a
// page at every change of note and prints its remarks at the foot of every page the items reach.
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/formas_certificado.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "layouts/certificates/remetente_calvoro.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;
using layouts::Fechamento;
using layouts::RemetenteEmbarcador;
using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

constexpr int kPrimeiraLinha = 11;
constexpr int kLinhasItens = 12;

void Comp17(F& f, int line, int column, const std::string& text) {
  f.RDprint1.ImpF(line, column, text, print::FontSet(print::Fonte::comp17));
}

void Normal(F& f, int line, int column, const std::string& text) {
  f.RDprint1.ImpF(line, column, text, print::FontSet(print::Fonte::normal));
}

struct BlocoCalvoro {
  std::string notas;
  bool totais;
  double peso, quantidade;
  std::string remetente, consignatario, embarcador;
};

// The closing block of the Calvoro form; the other values come from the report's current row.
void ImprimeBlocoCalvoro(F& f, const BlocoCalvoro& b) {
  data::Query& r = f.Q_Relatorio;
  Comp17(f, 24, 22, b.notas);
  Comp17(f, 24, 52, f.edSerie->Text());
  if (b.totais) {
    Comp17(f, 24, 76, AlinhaDireita(FormatFloat(",0.000", b.peso), 15));
    Comp17(f, 24, 97, AlinhaDireita(FormatFloat(",0.00", b.quantidade), 10));
  }
  Comp17(f, 24, 116, f.edGrau1->Text() + " " + f.edGrau2->Text());
  Comp17(f, 26, 86, b.remetente);
  Comp17(f, 27, 86, b.consignatario);
  Comp17(f, 28, 86, b.embarcador);
  Comp17(f, 29, 29, f.edMeioTransporte->Text() + " - " + f.edPlaca->Text());
  Comp17(f, 29, 86, r.FieldByName("DESTINO").AsString());
  Comp17(f, 30, 30, layouts::HoraLacre(f));
  Comp17(f, 30, 86, f.edNumeroLacre->Text());
  Comp17(f, 31, 61, FormatFloat("00", f.edVias->Value()));
  const TDateTime hoje = Date();
  Normal(f, 34, 76, FormatDateTime("DD", hoje));
  Normal(f, 34, 86, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  Normal(f, 34, 126, FormatDateTime("YY", hoje));
}

CertificadoPaginasForm FormaCalvoroItens() { return layouts::FormaCalvoro(9, 0); }

// The distributing company every CalvoroNorte certificate names as sender (installation setting).
std::string RemetenteCalvoroNorte() { return layouts::ConfiguracaoLayout("calvoronorte_certificate_sender"); }

// Brivanti's foot remarks: a line of 126 '*', "Obs:" and the trimmed memo.
std::string ObservacaoBrivanti(F& f) { return ReplicarTexto("*", 126) + "Obs:" + Trim(f.Memo1->Text()); }

// Prints what is left of the foot remarks from the current line, 126 characters a line, the last
// piece padded with 'X'; stops when at most one character is left.
void ImprimeObservacaoBrivanti(F& f, std::string& resto, int& linha) {
  while (Length(resto) > 1) {
    if (Length(resto) < 126) resto += Replicar('X', 126 - Length(resto));
    Comp17(f, linha, 9, F::RemoveChar(Trim(Copy(resto, 1, 126))));
    resto = Copy(resto, 127);
    ++linha;
  }
}

}  // namespace

void Impressao_Certificado_Avulso_Calvoro(F** form) {
  F& f = **form;
  const RemetenteEmbarcador re = layouts::RemetenteEmbarcadorCalvoro(f.Q_Relatorio);
  CertificadoPaginasForm forma = FormaCalvoroItens();
  forma.closingBlock = [&f, re](CertificadoPaginas& c, Fechamento) {
    ImprimeBlocoCalvoro(f, {f.Q_Relatorio.FieldByName("NOTAS").AsString(), true, c.PageWeight(), c.PageQuantity(),
                            re.remetente, c.FirstConsignee(), re.embarcador});
  };
  forma.afterItem = [&f](CertificadoPaginas&) { f.VerificaDiversos(); };
  layouts::PaginasAvulsas(f, std::move(forma)).Print(layouts::ObservacaoAvulsa(f));
}

void Impressao_Certificado_Avulso_CalvoroNorte(F** form) {
  F& f = **form;
  const std::string remetente = RemetenteCalvoroNorte();
  CertificadoPaginasForm forma = FormaCalvoroItens();
  forma.closingBlock = [&f, remetente](CertificadoPaginas& c, Fechamento) {
    data::Query& r = f.Q_Relatorio;
    ImprimeBlocoCalvoro(f, {r.FieldByName("NOTAS").AsString(), false, 0, 0, remetente, c.FirstConsignee(),
                            r.FieldByName("EMBARCADOR").AsString()});
  };
  forma.afterItem = [&f](CertificadoPaginas&) { f.VerificaDiversos(); };
  layouts::PaginasAvulsas(f, std::move(forma)).Print(layouts::ObservacaoAvulsa(f));
}

void Impressao_Certificado_Avulso_Brivanti(F** form) {
  F& f = **form;
  data::Query& r = f.Q_Relatorio;
  std::string observacao = ObservacaoBrivanti(f);
  const int linhasObservacao = Trim(f.Memo1->Text()).empty() ? 0 : (Length(observacao) + 125) / 126;
  // The certificate always opens in the preview, whichever button the user pressed.
  f.RDprint1.OpcoesPreview.Preview = true;
  const RemetenteEmbarcador re = layouts::RemetenteEmbarcadorCalvoro(r);
  r.First();
  const std::string consignatario = r.FieldByName("CONSIGNATARIO").AsString();
  double notaLembrada = r.FieldByName("NOTAS").AsFloat();
  int linha = kPrimeiraLinha;
  int ultimaLinha = kPrimeiraLinha;
  double peso = 0, quantidade = 0;
  auto bloco = [&](const std::string& notas) {
    ImprimeBlocoCalvoro(f, {notas, true, peso, quantidade, re.remetente, consignatario, re.embarcador});
  };
  auto novaPagina = [&] {
    linha = kPrimeiraLinha;
    f.RDprint1.Novapagina();
    peso = 0;
    quantidade = 0;
  };
  while (!r.Eof()) {
    const double nota = r.FieldByName("NOTAS").AsFloat();
    if (nota != notaLembrada) {
      bloco(FloatToStr(notaLembrada));
      novaPagina();
      notaLembrada = nota;
    }
    if (linha - kPrimeiraLinha == kLinhasItens) {
      bloco(r.FieldByName("NOTAS").AsString());
      Comp17(f, ultimaLinha, 124, "CONTINUA...");
      novaPagina();
    }
    Comp17(f, linha, 9, r.FieldByName("DESCRICAO").AsString());
    Comp17(f, linha, 76, AlinhaDireita(FormatFloat(",0.000", r.FieldByName("PESO").AsFloat()), 15));
    Comp17(f, linha, 97, AlinhaDireita(FormatFloat(",0.00", r.FieldByName("QUANTIDADE").AsFloat()), 10));
    Comp17(f, linha, 110, r.FieldByName("NATUREZA_VOLUME").AsString());
    peso += r.FieldByName("PESO").AsFloat();
    quantidade += r.FieldByName("QUANTIDADE").AsFloat();
    ++linha;
    if (linhasObservacao > 0 && linha - kPrimeiraLinha == kLinhasItens - linhasObservacao) {
      ImprimeObservacaoBrivanti(f, observacao, linha);
      observacao = ObservacaoBrivanti(f);
    }
    r.Next();
    ultimaLinha = linha;
    f.VerificaDiversos();
  }
  if (linha - kPrimeiraLinha < kLinhasItens && linha != kPrimeiraLinha) {
    if (Trim(f.Memo1->Text()).empty()) {
      Comp17(f, linha, 9, Replicar('*', 126));
      ++linha;
    } else {
      // Once the remarks are used up every further piece is a line of 'X'.
      while (linha - kPrimeiraLinha < kLinhasItens) {
        if (Length(observacao) < 126) observacao += Replicar('X', 126 - Length(observacao));
        Comp17(f, linha, 9, F::RemoveChar(Trim(Copy(observacao, 1, 126))));
        observacao = Copy(observacao, 127);
        ++linha;
      }
    }
  }
  bloco(r.FieldByName("NOTAS").AsString());
}

}  // namespace korva
