// The invoiced-notes screen as the input of the outbound-invoice layouts: the statements of the
// notes to print and of the per-note sources, the write-back blocks, the print components as the
// layouts find them and the printer dialog.
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/nota_faturada_impressao_queries.h"
#include "invoicing/nota_faturada/nota_faturada_layout_fontes.h"
#include "invoicing/nota_faturada/receituario_queries.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

// Gives the query its name and statement without opening it; parameters are bound later by whoever
// opens it.
void Fonte(data::Query& query, const char* name, const std::string& sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

// Sets the page of a print component: length in lines, width in columns, line spacing and default
// font.
void Componente(print::TRDprint& rd, int linhas, int colunas, print::TamanhoLPP lpp, print::FonteTamanho fonte) {
  rd.TamanhoQteLinhas = linhas;
  rd.TamanhoQteColunas = colunas;
  rd.TamanhoQteLPP = lpp;
  rd.FonteTamanhoPadrao = fonte;
}

}  // namespace

// Has to run before FormShow, which copies the SQL text of one of the four duplicata queries into
// sql_impressao_duplicata, and before any layout is called. It only prepares the components, so a
// mistake in a statement shows up when that query is first opened and not here.
void TF_Nota_Faturada::construirImpressao() {
  using namespace nota_faturada;
  Fonte(Q_Imprime_Nota, "Q_Imprime_Nota", kSqlImprimeNota);
  Fonte(Q_Item_Nota, "Q_Item_Nota", kSqlItemNota);
  Fonte(Q_Item_Nota_MetodoC, "Q_Item_Nota_MetodoC", kSqlItemNotaMetodoC);
  // These three sources come from one builder and differ by form; Jorvesta and Geral return one
  // column more than Frig, CODIGO_NATUREZA_OPERACAO.
  Fonte(Q_Item_Nota_Frig, "Q_Item_Nota_Frig", SqlItemNotaFrig(FormaItemNota::Frig));
  Fonte(Q_Item_Nota_Jorvesta, "Q_Item_Nota_Jorvesta", SqlItemNotaFrig(FormaItemNota::Jorvesta));
  Fonte(Q_Item_Nota_Geral, "Q_Item_Nota_Geral", SqlItemNotaFrig(FormaItemNota::Geral));
  Fonte(Q_Item_Nota_Morvaldi, "Q_Item_Nota_Morvaldi", kSqlItemNotaMorvaldi);
  Fonte(Q_Item_Pedido, "Q_Item_Pedido", kSqlItemPedido);
  Fonte(Q_Observacao, "Q_Observacao", kSqlObservacao);
  Fonte(Q_Observacao_MetodoC, "Q_Observacao_MetodoC", kSqlObservacaoMetodoC);
  Fonte(Q_ObservacaoMarchant, "Q_ObservacaoMarchant", kSqlObservacaoMarchant);
  Fonte(Q_Obs_Olmo, "Q_Obs_Olmo", kSqlObsOlmo);
  Fonte(Q_Frete, "Q_Frete", kSqlFrete);
  Fonte(Q_PesoNota, "Q_PesoNota", kSqlPesoNota);
  Fonte(Q_Fatura, "Q_Fatura", kSqlFatura);
  Fonte(Q_TituloNota, "Q_TituloNota", kSqlTituloNota);
  Fonte(Q_Resumo, "Q_Resumo", kSqlResumo);
  Fonte(Q_Nota_Farinha, "Q_Nota_Farinha", kSqlNotaFarinha);
  Fonte(Q_VerificaPauta, "Q_VerificaPauta", kSqlVerificaPauta);
  Fonte(Q_VerificaReducao, "Q_VerificaReducao", kSqlVerificaReducao);
  Fonte(Q_PesquisaEmpresa, "Q_PesquisaEmpresa", kSqlPesquisaEmpresa);
  Fonte(Q_Atualiza_Nota, "Q_Atualiza_Nota", kSqlAtualizaNota);
  Fonte(Q_Atualiza_NotaC, "Q_Atualiza_NotaC", kSqlAtualizaNotaC);
  Fonte(Q_Atualiza_Titulo, "Q_Atualiza_Titulo", kSqlAtualizaTitulo);
  Fonte(Q_Impressao_Duplicata, "Q_Impressao_Duplicata", kSqlImpressaoDuplicata);
  Fonte(Q_Impressao_Duplicata_MetodoC, "Q_Impressao_Duplicata_MetodoC", kSqlImpressaoDuplicataMetodoC);
  Fonte(Q_DuplicataSemTitulo, "Q_DuplicataSemTitulo", kSqlDuplicataSemTitulo);
  Fonte(Q_Duplicata_Marchant, "Q_Duplicata_Marchant", kSqlDuplicataMarchant);
  Fonte(Q_Impressao_Duplicata_Olmatra, "Q_Impressao_Duplicata_Olmatra", kSqlImpressaoDuplicataOlmatra);
  // Gets a name only; no statement is set here, unlike the queries above.
  Q_Titulo_Observacao.Name = "Q_Titulo_Observacao";
  // Amounts written out in words use the Portuguese names of the currency.
  Extenso1.Moeda = print::PortugueseCurrency();

  // The widest page, 170 columns by 72 lines. The printer model, the port, the print manager and
  // the cancel handler are set on this component alone.
  Componente(RDprint, 72, 170, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp);
  RDprint.Impressora = "Epson";
  RDprint.PortaComunicacao = "LPT1";
  RDprint.UsaGerenciadorImpr = true;
  // RDprintCancel: a cancelled setup dialog ends the layout that opened the job.
  RDprint.OnCancel = [] { Abort(); };
  // The five components from here on are all 80 columns wide and differ in page length, line
  // spacing and font; RDPrintDup has the shortest page, 36 lines.
  Componente(RDprint1, 64, 80, print::TamanhoLPP::Oito, print::FonteTamanho::S17cpp);
  Componente(RDprint2, 66, 80, print::TamanhoLPP::Seis, print::FonteTamanho::S12cpp);
  Componente(RDprint3, 66, 80, print::TamanhoLPP::Seis, print::FonteTamanho::S12cpp);
  Componente(RDprint4, 66, 80, print::TamanhoLPP::Seis, print::FonteTamanho::S10cpp);
  Componente(RDPrintDup, 36, 80, print::TamanhoLPP::Seis, print::FonteTamanho::S10cpp);
  PrintDialog1 = Add<TPrintDialog>("PrintDialog1");
  Q_Receituario.Name = "Q_Receituario";
  // The statement is generated once with these arguments; a different choice or order of rows
  // needs the text to be set again before opening.
  Q_Receituario.SQL.SetText(SqlReceituario(0, "E.ID_EMISSAO_RECEITUARIO"));
}

}  // namespace korva
