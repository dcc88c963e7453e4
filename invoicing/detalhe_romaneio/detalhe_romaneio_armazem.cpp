// The storage-expedition tab ("Expedição Armazém": the return note, the import state, the orders'
// items and the inconsistencies) and the lot-forming remittance tab of the load-list detail form.
// The import of the warehouse's return file, its details dialog and the lot-forming links' dialog
// are in detalhe_romaneio_remessa.cpp.
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_controles.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

using detalhe::Botao;
using detalhe::BotaoPesquisa;
using detalhe::Campo;
using detalhe::Coluna;
using detalhe::Rotulo;

void TF_Faturamento_Detalhe_Romaneio::construirArmazem() {
  data::DataSource* romaneio = F_Faturamento != nullptr ? &F_Faturamento->DS_Romaneio : nullptr;
  TTabSheet* pagina = TabExpedicaoArmazem;
  Rotulo(*this, "lblArmazem", pagina, "Armazém");
  Campo<TDBText>(*this, "DBText_Armazem", pagina, "DESC_ARMAZEM", romaneio);
  Rotulo(*this, "lblNotaRetorno", pagina, "Nota Retorno");
  DBEditNotaRetorno = Campo<TDBEdit>(*this, "DBEditNotaRetorno", pagina, "SEQUENCIAL_NOTA_ENTRADA", romaneio);
  DBEditNotaRetorno->OnExit = [this](TObject* sender) { DBEditNotaRetornoExit(sender); };
  SpeedButton1 = BotaoPesquisa(*this, "SpeedButton1", pagina, "Pesquisa Nota de Retorno");
  SpeedButton1->OnClick = [this](TObject* sender) { SpeedButton1Click(sender); };
  DBEditNotaRetorno->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) ClickHandler(SpeedButton1);
  };
  Campo<TDBText>(*this, "DBText_NotaEntrada", pagina, "NOTA_ENTRADA", romaneio);
  Campo<TDBText>(*this, "DBText_DataEmissao", pagina, "DATA_EMISSAO", romaneio);
  B_importar = Botao(*this, "B_importar", pagina, "&Importar");
  B_importar->OtherCaptions = {"&Importar", "Desfazer &Importar"};
  B_importar->OnClick = [this](TObject* sender) { B_importarClick(sender); };
  B_Detalhes = Botao(*this, "B_Detalhes", pagina, "&Detalhes");
  B_Detalhes->OnClick = [this](TObject* sender) { B_DetalhesClick(sender); };

  pgcArmazem = Add<TPageControl>("pgcArmazem", pagina);
  tbsPedidosArmazem = Add<TTabSheet>("tbsPedidosArmazem", pgcArmazem);
  tbsPedidosArmazem->Caption = "Pedidos";
  cxGridPedidosArmazem = Add<TGridView>("cxGridPedidosArmazem", tbsPedidosArmazem);
  cxGridPedidosArmazem->SetDataSource(&DS_Item_Pedido);
  cxGridPedidosArmazem->Editable = false;
  cxGridPedidosArmazem->ShowGroupByBox = false;
  Coluna(*this, cxGridPedidosArmazem, "cxGridPedidosArmazemPEDIDO", "DESCRICAO_PEDIDO", "Pedido")->Visible = false;
  Coluna(*this, cxGridPedidosArmazem, "cxGridPedidosArmazemPRODUTO", "CODIGO_PRODUTO", "Produto");
  Coluna(*this, cxGridPedidosArmazem, "cxGridPedidosArmazemDESCRICAO", "DESCRICAO", "Descrição");
  Coluna(*this, cxGridPedidosArmazem, "cxGridPedidosArmazemQUANTIDADE", "QUANTIDADE_EXPEDIDO", "Quantidade");
  Coluna(*this, cxGridPedidosArmazem, "cxGridPedidosArmazemPESO", "QUANTIDADE_PESO", "Peso");
  cxGridPedidosArmazem->Columns(0)->SetGroupIndex(0);
  tbsInconsistencias = Add<TTabSheet>("tbsInconsistencias", pgcArmazem);
  tbsInconsistencias->Caption = "Inconsistências";
  cxGridInconsistencias = Add<TGridView>("cxGridInconsistencias", tbsInconsistencias);
  cxGridInconsistencias->SetDataSource(&DS_Inconsistencias);
  cxGridInconsistencias->Editable = false;
  Coluna(*this, cxGridInconsistencias, "cxGridInconsistenciasTIPO", "TIPO", "Tipo");
  Coluna(*this, cxGridInconsistencias, "cxGridInconsistenciasDESCRICAO", "DESCRICAO", "Descrição");

  btnIncluiRemessaFormacaoLote =
      Botao(*this, "btnIncluiRemessaFormacaoLote", tabRemessaFormacaoLote, "Incluir", "Inclui Remessa Formação Lote");
  btnIncluiRemessaFormacaoLote->OnClick = [this](TObject* sender) { btnIncluiRemessaFormacaoLoteClick(sender); };
  btnExcluiRemessaFormacaoLote =
      Botao(*this, "btnExcluiRemessaFormacaoLote", tabRemessaFormacaoLote, "Excluir", "Exclui Remessa Formação Lote");
  btnExcluiRemessaFormacaoLote->OnClick = [this](TObject* sender) { btnExcluiRemessaFormacaoLoteClick(sender); };
  construirRemessaFormacaoLote();

  Q_Romaneio.Name = "Q_Romaneio";
  Q_Romaneio.SQL.SetText(kSqlRomaneioArquivoImportado);
  Q_Inconsistencias.Name = "Q_Inconsistencias";
  Q_Inconsistencias.SQL.SetText(kSqlInconsistencias);
  DS_Inconsistencias.SetDataSet(&Q_Inconsistencias);
  Q_InconsistenciasObrigatorias.Name = "Q_InconsistenciasObrigatorias";
  Q_InconsistenciasObrigatorias.SQL.SetText(kSqlInconsistenciasObrigatorias);
}

// The import state: what can be done with the return note and the file by what was imported.
void TF_Faturamento_Detalhe_Romaneio::ExibeImportacaoArmazem() {
  const Variant sequencial = Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  ReabreConsulta(Q_Romaneio, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  const bool importado = !Q_Romaneio.IsEmpty() && !Q_Romaneio.FieldByName("ARQUIVO_IMPORTADO").IsNull();
  if (!importado) {
    B_importar->Caption = "&Importar";
    tbsInconsistencias->TabVisible = false;
    B_Detalhes->Enabled = false;
  } else {
    B_importar->Caption = "Desfazer &Importar";
    ReabreConsulta(Q_Inconsistencias, {{"SEQUENCIAL_ROMANEIO", sequencial}});
    ReabreConsulta(Q_InconsistenciasObrigatorias, {{"SEQUENCIAL_ROMANEIO", sequencial}});
    tbsInconsistencias->TabVisible = !Q_Inconsistencias.IsEmpty();
    B_Detalhes->Enabled = Q_Inconsistencias.IsEmpty();
  }
  TravaNotaRetorno(importado);
}

void TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click(TObject* /*Sender*/) {
  if (!SpeedButton1->Enabled) return;
  if (DBEditNotaRetorno->CanFocus()) DBEditNotaRetorno->SetFocus();
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa de notas de retorno não disponível.");
  data::Query& romaneio = Romaneio();
  const Variant chave =
      F_PesquisaGlobal5->Open(kSqlPesquisaNotaRetorno, 2, 1, 3, pgWordSearch, "",
                              {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  if (VarIsNull(chave)) return;
  if (!EmEdicao(romaneio)) romaneio.Edit();
  romaneio.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  DBEditNotaRetornoExit(DBEditNotaRetorno);
}

// The return note's number and issue date (none when the key names no inbound note).
void TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoExit(TObject* /*Sender*/) {
  data::Query& romaneio = Romaneio();
  if (!EmEdicao(romaneio)) return;
  const Variant nota = romaneio.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsVariant();
  const auto busca = [&](const char* coluna) {
    return VarIsNull(nota) ? Variant::Null()
                           : BuscaValor("korva_mat.nota_entrada", coluna, "sequencial_nota_entrada", "", nota);
  };
  romaneio.FieldByName("NOTA_ENTRADA").SetValue(busca("nota_entrada"));
  romaneio.FieldByName("DATA_EMISSAO").SetValue(busca("data_emissao"));
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaRemessaFormacaoLote() {
  const Variant lote = ValorConsulta(kSqlVendaExportacaoLote,
                                     {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  tabRemessaFormacaoLote->TabVisible = NumeroOuZero(lote) == 1;
  if (!tabRemessaFormacaoLote->TabVisible) return;
  ReabreRemessaFormacaoLote();
  PageControl1->SetActivePage(tabRemessaFormacaoLote);
}

}  // namespace korva::invoicing
