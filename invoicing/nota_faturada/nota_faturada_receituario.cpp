// The agronomic prescriptions of the invoiced-notes screen: issuing the prescriptions of the
// selected notes (asking once for the agronomist who signs them), the list of the issued ones,
// and the print of the chosen ones on the prescription form.
#include "frame/korva_clausula_in.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/f_receituarios.h"
#include "invoicing/nota_faturada/receituario_queries.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {

namespace {

using namespace nota_faturada;
using print::Fonte;

// Issues agronomic prescriptions for the notes marked in the grid and prints them on a
// fixed-position form. The click handler gathers note keys in IN-list 1, runs the issuing
// statement for notes that have no prescriptions yet, then reopens the list query and shows
// F_Receituarios. Printing is a separate pass over Q_Receituario, one page per record, with the
// two memo texts going through ImprimeTexto.
constexpr int kLinhasManuseio = 11;
constexpr int kLinhasRecomendacao = 13;
// A text line of this many characters or more goes on two print lines.
constexpr int kQuebraLinha = 126;

// The agronomist who signs, chosen in the search dialog; Null when the search is cancelled.
Variant PesquisaAgronomo() {
  // The search form is a global object, so the statement and options are set on each call before
  // Open.
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaAgronomo);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

// A memo's text lines, at most `maximo`, each without accents and cut in two print lines when
// it is long; returns the print line after the last one written.
int ImprimeTexto(print::TRDprint& rd, int linha, const std::string& texto, int maximo) {
  StringList linhas;
  linhas.SetText(texto);
  for (int i = 0; i < linhas.Count() && i < maximo; ++i) {
    const std::string semAcento = RetiraAcentos(linhas[i]);
    // The length is tested on the accent-free text, the same string that is cut. With 125
    // characters it stays on one line; with 126 it becomes 125 plus 1. The two lines hold 250
    // characters at most.
    if (Length(semAcento) >= kQuebraLinha) {
      rd.ImpF(linha++, 5, Copy(semAcento, 1, 125), Fonte::comp17);
      rd.ImpF(linha++, 5, Copy(semAcento, 126, 125), Fonte::comp17);
    } else {
      rd.ImpF(linha++, 5, semAcento, Fonte::comp17);
    }
  }
  return linha;
}

}  // namespace

void TF_Nota_Faturada::b_receituarioClick(TObject* /*Sender*/) {
  // 1.
  F_Receituarios->Q_ReceituarioB.Close();
  // List 1 is emptied here and refilled by the loop below, so keys from an earlier click do not
  // stay in it.
  LimpaClausulaIn(1);
  ExigeSelecaoComNotaAtual();
  // 2.
  {
    data::Query semCultura;
    semCultura.Name = "Q_ProdutosSemCultura";
    semCultura.SQL.SetText(kSqlProdutosSemCultura);
    ReabreCom(semCultura, {{"sequencial_nota_saida", Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
    std::string codigos;
    for (semCultura.First(); !semCultura.Eof(); semCultura.Next())
      codigos += (codigos.empty() ? "" : ",") + semCultura.Fields(0).AsString();
    // The message only informs; issuing goes on after it.
    if (!codigos.empty())
      MessageDlg("As receitas para os produtos " + codigos +
                     " não foram geradas porque não possuem culturas no cadastro de pedidos !",
                 mtInformation, {mbOK});
  }
  // 3.
  Q_Nota_Fiscal.DisableControls();
  // The loop moves the grid's own dataset, so the position is kept here and restored on both the
  // normal and the exception path.
  const data::Bookmark atual = Q_Nota_Fiscal.GetBookmark();
  Variant agronomo = Variant::Null();
  try {
    for (data::Bookmark marcada : DBGrid1->SelectedRows().ItemList()) {
      Q_Nota_Fiscal.GotoBookmark(marcada);
      const Variant nota = Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
      const std::string situacao = Q_Nota_Fiscal.FieldByName("DESCRICAO_SITUACAO").AsString();
      const bool valida = situacao != "Cancelada" && situacao != "Denegada";
      const bool emitidas = ValorSQL(kSqlReceitasEmitidas, {{"sequencial_nota_saida", nota}}).AsDouble() > 0;
      if (emitidas) {
        // Notes that already have prescriptions are listed without being issued again, unless they
        // are cancelled or denied.
        if (valida) InsereClausulaIn(1, nota);
        continue;
      }
      // The search opens only at the first note that needs issuing, and its answer serves the
      // notes after it. A cancelled search leaves Null, so the next such note asks again.
      if (agronomo.IsNull()) agronomo = PesquisaAgronomo();
      if (agronomo.IsNull() || !valida) continue;
      InsereClausulaIn(1, nota);
      ExecutaSQL(kSqlImprimeReceituario, {{"id_agronomo", agronomo}, {"sequencial_nota_saida", nota}});
    }
  } catch (...) {
    // Controls must be enabled again before the exception leaves, to match the DisableControls
    // above.
    Q_Nota_Fiscal.GotoBookmark(atual);
    Q_Nota_Fiscal.EnableControls();
    throw;
  }
  // 4.
  Q_Nota_Fiscal.GotoBookmark(atual);
  Q_Nota_Fiscal.EnableControls();
  // Opened only after the loop, so the query runs with the prescriptions just issued already in
  // place.
  F_Receituarios->Q_ReceituarioB.Open();
  F_Receituarios->ShowModal();
}

void TF_Nota_Faturada::Imprime_Receituario() {
  Q_Receituario.Close();
  Q_Receituario.Open();
  print::TRDprint& rd = RDReceituario;
  rd.TamanhoQteLinhas = 66;
  rd.TamanhoQteColunas = 166;
  rd.FonteTamanhoPadrao = print::FonteTamanho::S12cpp;
  rd.Abrir();
  // When Setup returns false the opened job is discarded and Abort leaves the method before
  // anything is printed.
  if (!rd.Setup()) {
    rd.Descartar();
    Abort();
  }
  try {
    for (Q_Receituario.First(); !Q_Receituario.Eof(); Q_Receituario.Next()) {
      // The first record uses the page already open, so three records need two page breaks.
      if (Q_Receituario.RecNo() > 1) rd.Novapagina();
      const auto campo = [this](const char* nome) { return Q_Receituario.FieldByName(nome).AsString(); };
      const auto numero = [this](const char* nome, const char* formato) {
        return FormatFloat(formato, Q_Receituario.FieldByName(nome).AsFloat());
      };
      rd.Imp(5, 49, AlinhaDireita(numero("NUMERO_RECEITA", "0"), 8));
      rd.Imp(5, 70, AlinhaDireita(numero("NUMERO_ART", "0"), 12));
      rd.Imp(8, 5, campo("CLIENTE"));
      rd.Imp(10, 60, campo("NOTA"));
      rd.Imp(11, 5, campo("PROPRIEDADE"));
      rd.Imp(14, 5, campo("CULTURA"));
      rd.Imp(14, 30, campo("DIAGNOSTICO"));
      rd.ImpF(18, 5, campo("NOME_COMERCIAL"), Fonte::comp17);
      // The format gives two to six decimals, so 1.5 shows two and 1.2345 shows four.
      rd.ImpF(18, 30, AlinhaDireita(numero("AREA", ",0.00####"), 12), Fonte::comp17);
      rd.ImpF(18, 40, campo("DESCRICAO_UNIDADE_AREA"), Fonte::comp17);
      rd.Imp(18, 50, campo("DOSAGEM"));
      rd.Imp(18, 78, AlinhaDireita(campo("NUMERO_APLICACOES"), 3));
      rd.ImpF(21, 5, campo("FORMULACAO"), Fonte::comp17);
      rd.Imp(21, 30, campo("MODO_APLICACAO"));
      rd.Imp(21, 71, numero("TOTAL_COMPRAR", ",0.0000"));
      rd.Imp(21, 90, campo("UNIDADE_COMPRA"));
      rd.ImpF(24, 5, campo("CONCENTRACAO"), Fonte::comp17);
      rd.Imp(24, 30, campo("EPOCA_APLICACAO"));
      rd.Imp(24, 71, campo("INTERVALO_SEGURANCA"));
      ImprimeTexto(rd, 26, campo("MANUSEIO"), kLinhasManuseio);
      // Eleven unsplit handling lines from row 26 end at row 36, hence the start at 37; thirteen
      // from there end at row 49, above the agronomist at 52.
      ImprimeTexto(rd, 37, campo("RECOMENDACAO"), kLinhasRecomendacao);
      rd.Imp(52, 26, campo("AGRONOMO"));
      rd.Imp(54, 12, campo("ENDERECO_AGRONOMO"));
      rd.Imp(56, 7, campo("DATA_EMISSAO"));
      rd.Imp(56, 32, campo("CPF"));
      rd.Imp(56, 60, campo("CREA"));
      rd.Imp(56, 82, campo("CARIMBO"));
    }
  } catch (...) {
    // A prescription run that failed half-way must not reach the printer.
    rd.Descartar();
    throw;
  }
  // Reached only when every record was laid out without an exception.
  rd.Fechar();
}

}  // namespace korva
