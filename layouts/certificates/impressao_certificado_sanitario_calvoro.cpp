// The Calvoro customer's certificates of the selected orders, on the second print component: twelve
// item lines from line 11 and a block at lines 24 to 34. Calvoro prints the host's report in one
// run with the three-piece remarks; CalvoroNorte reads its own report of the orders selected in the
// grid and starts a page at every note; Brivanti also reads its own report, page per note, and
// closes each note's items with its observation padded with 'X' to the end of the item area.
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_pedidos.h"
#include "layouts/certificates/formas_certificado.h"
#include "layouts/certificates/impressao_certificado_sanitario.h"
#include "layouts/certificates/remetente_calvoro.h"
#include "layouts/notarel/relatorio_guia_composicao.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;
using layouts::Fechamento;
using F = TF_CertificadoInspecao;

constexpr int kPrimeiraLinha = 11;
constexpr int kLinhasItens = 12;

struct BlocoCalvoro {
  std::string notas;
  double peso, quantidade;
  int colunaQuantidade;
  std::string remetente, consignatario, embarcador;
  TDateTime data;
};

// The block; transport, destination and seal come from the report's current row.
void ImprimeBloco(F& f, const BlocoCalvoro& b) {
  print::TRDprint& p = f.RDprint2;
  data::Query& r = f.Q_Relatorio;
  const print::FontSet comp17(print::Fonte::comp17);
  const print::FontSet normal(print::Fonte::normal);
  p.ImpF(24, 22, b.notas, comp17);
  p.ImpF(24, 52, f.edSerie.Text, comp17);
  p.ImpF(24, 76, AlinhaDireita(FormatFloat(",0.000", b.peso), 15), comp17);
  p.ImpF(24, b.colunaQuantidade, AlinhaDireita(FormatFloat(",0.00", b.quantidade), 10), comp17);
  p.ImpF(24, 116, f.edGrau1.Text + " " + f.edGrau2.Text, comp17);
  p.ImpF(26, 86, b.remetente, comp17);
  p.ImpF(27, 86, layouts::DiversosOu(f, b.consignatario), comp17);
  p.ImpF(28, 86, b.embarcador, comp17);
  p.ImpF(29, 29, r.FieldByName("MEIO_TRANSPORTE").AsString(), comp17);
  p.ImpF(29, 86, layouts::DiversosOu(f, r.FieldByName("DESTINO").AsString()), comp17);
  p.ImpF(30, 30, TimeToStr(f.AdrockDateTimeEdit3.Time), comp17);
  p.ImpF(30, 86, r.FieldByName("NUMERO_LACRE").AsString(), comp17);
  p.ImpF(31, 61, FormatFloat("00", f.edVias.Value), comp17);
  p.ImpF(34, 76, FormatDateTime("DD", b.data), normal);
  p.ImpF(34, 86, MesPorExtenso(DecodificaDataHora(b.data).Mes), normal);
  p.ImpF(34, 126, FormatDateTime("YY", b.data), normal);
}

CertificadoPaginasForm FormaCalvoro() { return layouts::FormaCalvoro(9, 252); }

layouts::CertificadoObservacao ObservacaoCalvoro(F& f) {
  return layouts::ObservacaoPedidos(f, f.Memo1.Text, !f.Memo1.Lines().empty());
}

// Brivanti's observation of a note: a line of 126 '*', "Obs:" and the memo joined with the order's
// certificate observation.
std::string JuntaObservacao(F& f) {
  return Trim(f.Memo1.Text + " " + f.Q_Relatorio.FieldByName("OBSERVACAO_CERTIFICADO").AsString());
}

std::string ObservacaoBrivanti(F& f) { return ReplicarTexto("*", 126) + "Obs:" + JuntaObservacao(f); }

}  // namespace

void Impressao_Certificado_Sanitario_Calvoro(F** form) {
  F& f = **form;
  const layouts::RemetenteEmbarcador re = layouts::RemetenteEmbarcadorCalvoro(f.Q_Relatorio);
  const std::string consignatario = f.Q_Relatorio.FieldByName("CONSIGNATARIO").AsString();
  CertificadoPaginasForm forma = FormaCalvoro();
  forma.closingBlock = [&f, re, consignatario](CertificadoPaginas& c, Fechamento) {
    const bool transferencia = f.CheckBox2.Checked;
    ImprimeBloco(f, {f.Q_Relatorio.FieldByName("NOTAS").AsString(), c.PageWeight(), c.PageQuantity(), 97,
                     transferencia ? f.edtRemetente.Text : re.remetente, consignatario,
                     transferencia ? f.edtEmbarcador.Text : re.embarcador, Date()});
  };
  forma.afterItem = [&f](CertificadoPaginas&) { f.VerificaDiversos(); };
  layouts::PaginasPedidos(f, f.RDprint2, std::move(forma)).Print(ObservacaoCalvoro(f));
}

void Impressao_Certificado_Sanitario_CalvoroNorte(F** form) {
  F& f = **form;
  // The orders selected in the grid are the ones printed.
  LimpaClausulaIn(0);
  for (const data::Bookmark bookmark : f.DBGrid2.SelectedRows) {
    f.Q_Pedidos.GotoBookmark(bookmark);
    InsereClausulaIn(0, f.Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").Value());
  }
  layouts::AbreRelatorioGuiaBrivanti(f.Q_Relatorio);
  f.Q_Relatorio.First();
  const std::string consignatario = f.Q_Relatorio.FieldByName("CONSIGNATARIO").AsString();
  auto notaAtual = std::make_shared<int64_t>(f.Q_Relatorio.FieldByName("NOTAS").AsInteger());
  auto bloco = [&f, consignatario](CertificadoPaginas& c, const std::string& notas) {
    ImprimeBloco(f, {notas, c.PageWeight(), c.PageQuantity(), 96, f.Q_Relatorio.FieldByName("REMETENTE").AsString(),
                     consignatario, f.Q_Empresa.FieldByName("NOME_EMPRESA").AsString(), Date()});
  };
  CertificadoPaginasForm forma = FormaCalvoro();
  forma.closingBlock = [&f, bloco](CertificadoPaginas& c, Fechamento) {
    bloco(c, f.Q_Relatorio.FieldByName("NOTAS").AsString());
  };
  // Every note starts on a page of its own; the block that closes a note shows its number.
  forma.beforeItem = [&f, bloco, notaAtual](CertificadoPaginas& c) {
    const int64_t nota = f.Q_Relatorio.FieldByName("NOTAS").AsInteger();
    if (nota == *notaAtual) return;
    bloco(c, std::to_string(*notaAtual));
    c.NewPage();
    *notaAtual = nota;
  };
  forma.afterItem = [&f](CertificadoPaginas&) { f.VerificaDiversos(); };
  layouts::PaginasPedidos(f, f.RDprint2, std::move(forma)).Print(ObservacaoCalvoro(f));
}

void Impressao_Certificado_Sanitario_Brivanti(F** form) {
  F& f = **form;
  data::Query& r = f.Q_Relatorio;
  print::TRDprint& p = f.RDprint2;
  const print::FontSet comp17(print::Fonte::comp17);
  layouts::AbreRelatorioCertificadoBrivanti(r);
  r.First();
  std::string pendente = ObservacaoBrivanti(f);
  const int tamanho = JuntaObservacao(f).empty() ? 0 : (Length(pendente) + 125) / 126;
  const std::string consignatario = layouts::Digitado(f.edit_consignatario, r.FieldByName("CONSIGNATARIO").AsString());
  layouts::RemetenteEmbarcador re = layouts::RemetenteEmbarcadorCalvoro(r);
  if (!re.planta) {
    re.remetente = layouts::Digitado(f.edit_remetente, re.remetente);
    re.embarcador = layouts::Digitado(f.edit_embarcador, re.embarcador);
  }
  const TDateTime data = f.edit_data_emissao.Date > 0 ? f.edit_data_emissao.Date : DataServidor();
  int64_t notaAtual = r.FieldByName("NOTAS").AsInteger();
  int linha = kPrimeiraLinha;
  int itensNota = 0;
  double peso = 0, quantidade = 0;
  auto bloco = [&](const std::string& notas) {
    ImprimeBloco(f, {notas, peso, quantidade, 97, re.remetente, consignatario, re.embarcador, data});
  };
  auto novaPagina = [&] {
    p.Novapagina();
    linha = kPrimeiraLinha;
    peso = 0;
    quantidade = 0;
  };
  while (!r.Eof()) {
    const int64_t nota = r.FieldByName("NOTAS").AsInteger();
    if (nota != notaAtual) {
      bloco(std::to_string(notaAtual));
      novaPagina();
      itensNota = 0;
      notaAtual = nota;
    }
    if (linha - kPrimeiraLinha == kLinhasItens) {
      bloco(r.FieldByName("NOTAS").AsString());
      p.ImpF(linha, 124, "CONTINUA...", comp17);
      novaPagina();
    }
    p.ImpF(linha, 9, r.FieldByName("DESCRICAO").AsString(), comp17);
    p.ImpF(linha, 76, AlinhaDireita(FormatFloat(",0.000", r.FieldByName("PESO").AsFloat()), 15), comp17);
    p.ImpF(linha, 97, AlinhaDireita(FormatFloat(",0.00", r.FieldByName("QUANTIDADE").AsFloat()), 10), comp17);
    p.ImpF(linha, 110, r.FieldByName("NATUREZA_VOLUME").AsString(), comp17);
    ++itensNota;
    peso += r.FieldByName("PESO").AsFloat();
    quantidade += r.FieldByName("QUANTIDADE").AsFloat();
    ++linha;
    // The observation closes the note's items, or stands in the last lines of a page the items
    // fill; it is never split and runs past the item area when longer than what is left.
    const bool observacao =
        tamanho > 0 && (kLinhasItens - (linha - kPrimeiraLinha) == tamanho ||
                        r.FieldByName("QTDE_ITEM_NOTA").AsInteger() == itensNota);
    if (observacao) {
      while (Length(pendente) > 1 || linha - kPrimeiraLinha < kLinhasItens) {
        if (Length(pendente) < 126) pendente += ReplicarTexto("X", 126 - Length(pendente));
        p.ImpF(linha, 9, f.RemoveChar(Trim(Copy(pendente, 1, 126))), comp17);
        pendente = Copy(pendente, 127);
        ++linha;
      }
    }
    r.Next();
    if (observacao) pendente = ObservacaoBrivanti(f);
    f.VerificaDiversos();
  }
  if (JuntaObservacao(f).empty() && linha - kPrimeiraLinha < kLinhasItens && linha != kPrimeiraLinha) {
    p.ImpF(linha, 9, Replicar('*', 126), comp17);
    ++linha;
  }
  bloco(r.FieldByName("NOTAS").AsString());
}

}  // namespace korva
