// The invoiced-notes screen as the input of the outbound-invoice layouts: the statements of the
// notes to print and of the per-note sources, the write-back blocks, the print components as the
// layouts find them and the printer dialog.
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/nota_faturada_impressao_queries.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

void Fonte(data::Query& query, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

}  // namespace

void TF_Nota_Faturada::construirImpressao() {
  using namespace nota_faturada;
  Fonte(Q_Imprime_Nota, "Q_Imprime_Nota", kSqlImprimeNota);
  Fonte(Q_Item_Nota, "Q_Item_Nota", kSqlItemNota);
  Fonte(Q_Item_Nota_MetodoC, "Q_Item_Nota_MetodoC", kSqlItemNotaMetodoC);
  Fonte(Q_Observacao, "Q_Observacao", kSqlObservacao);
  Fonte(Q_Observacao_MetodoC, "Q_Observacao_MetodoC", kSqlObservacaoMetodoC);
  Fonte(Q_ObservacaoMarchant, "Q_ObservacaoMarchant", kSqlObservacaoMarchant);
  Fonte(Q_Frete, "Q_Frete", kSqlFrete);
  Fonte(Q_PesoNota, "Q_PesoNota", kSqlPesoNota);
  Fonte(Q_Fatura, "Q_Fatura", kSqlFatura);
  Fonte(Q_Atualiza_Nota, "Q_Atualiza_Nota", kSqlAtualizaNota);
  Fonte(Q_Atualiza_NotaC, "Q_Atualiza_NotaC", kSqlAtualizaNotaC);
  Fonte(Q_Atualiza_Titulo, "Q_Atualiza_Titulo", kSqlAtualizaTitulo);

  RDprint.TamanhoQteLinhas = 72;
  RDprint.TamanhoQteColunas = 170;
  RDprint.TamanhoQteLPP = print::TamanhoLPP::Seis;
  RDprint.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
  RDprint.Impressora = "Epson";
  RDprint.PortaComunicacao = "LPT1";
  RDprint.UsaGerenciadorImpr = true;
  // RDprintCancel: a cancelled setup dialog ends the layout that opened the job.
  RDprint.OnCancel = [] { Abort(); };
  RDprint1.TamanhoQteLinhas = 64;
  RDprint1.TamanhoQteColunas = 80;
  RDprint1.TamanhoQteLPP = print::TamanhoLPP::Oito;
  RDprint1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
  RDprint4.TamanhoQteLinhas = 66;
  RDprint4.TamanhoQteColunas = 80;
  RDprint4.TamanhoQteLPP = print::TamanhoLPP::Seis;
  RDprint4.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");
}

}  // namespace korva
