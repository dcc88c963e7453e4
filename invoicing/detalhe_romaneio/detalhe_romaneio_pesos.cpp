// The shipped weights of the items without reader besides typing them: the ordered quantities
// (taken over when the form opens, by company parameter), the weight files the expedition scales
// write per order ("Importar Pesos"), and the truck-scale weighing of the load list ("Obter
// Peso"), with the weighing's search and exit, which give the load list its plate.
#include <filesystem>
#include <fstream>

#include "frame/billing_checks.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/detalhe_romaneio/arquivo_pesos.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_pesos_queries.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

void TF_Faturamento_Detalhe_Romaneio::construirPesosConsultas() {
  Q_PesoBruto.Name = "Q_PesoBruto";
  Q_PesoBruto.SQL.SetText(kSqlPesoBruto);
  Q_PesoBruto.AfterOpen = [](data::DataSet& dataSet) {
    for (const char* campo : {"PESO_BRUTO", "PESO_LIQUIDO"}) dataSet.FieldByName(campo).DisplayFormat = "#,###,###,##0.000";
  };
  Q_Pesagem.Name = "Q_Pesagem";
  Q_Pesagem.SQL.SetText(kSqlPesagemPlaca);
  Q_Pesagem.AfterOpen = [](data::DataSet& dataSet) {
    dataSet.FieldByName("PESO_LIQUIDO").DisplayFormat = "#,###,###,##0.00";
  };
  Q_ImportaItensPedido.Name = "Q_ImportaItensPedido";
  Q_ImportaItensPedido.SQL.SetText(kSqlImportaItensPedido);
  Q_Pedidos.Name = "Q_Pedidos";
  Q_Pedidos.SQL.SetText(kSqlPedidosPesos);
  Q_Produto.Name = "Q_Produto";
  Q_Produto.SQL.SetText(kSqlProdutoPesos);
  Q_ItemPedido.Name = "Q_ItemPedido";
  Q_ItemPedido.SQL.SetText(kSqlItemPedidoPesos);
  Q_Ins_ItemPedidoLote.Name = "Q_Ins_ItemPedidoLote";
  Q_Ins_ItemPedidoLote.SQL.SetText(kSqlInsItemPedidoLote);
  Q_Atualiza_Item_Pedido.Name = "Q_Atualiza_Item_Pedido";
  Q_Atualiza_Item_Pedido.SQL.SetText(kSqlAtualizaItemPedidoPesos);
  construirCertificadosConsultas();
}

// --- typing or importing ---

void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TObject* /*Sender*/) {
  const bool importa = CheckBox1->Checked();
  cxGridItens->Editable = !importa;
  b_ImportaPesos->Enabled = importa;
}

// --- weights from the orders ---

void TF_Faturamento_Detalhe_Romaneio::ImportaPesosPedido() {
  ReabreConsulta(Q_ImportaItensPedido,
                 {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  data::Transaction transacao(data::DatabaseByName("Data_Base"));
  for (Q_ImportaItensPedido.First(); !Q_ImportaItensPedido.Eof(); Q_ImportaItensPedido.Next()) {
    const auto campo = [&](const char* nome) { return Q_ImportaItensPedido.FieldByName(nome).AsVariant(); };
    ExecutaComando(kSqlGravaPesoPedido, {{"QUANTIDADE_PESO", campo("QUANTIDADE_PESO")},
                                         {"QUANTIDADE_PESO_BRUTO", campo("QUANTIDADE_PESO_BRUTO")},
                                         {"QUANTIDADE_EXPEDIDO", campo("QUANTIDADE_EXPEDIDO")},
                                         {"SEQUENCIAL_ITEM_PEDIDO", campo("SEQUENCIAL_ITEM_PEDIDO")},
                                         {"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO")}});
  }
  transacao.Commit();
}

// --- weight files ---

void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TObject* /*Sender*/) {
  if (!b_ImportaPesos->Enabled) return;
  data::Query& romaneio = Romaneio();
  ReabreConsulta(Q_Pedidos, {{"ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  Label3->Caption = "Buscando arquivos...";
  std::vector<std::pair<double, std::string>> arquivos;
  for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next()) {
    const double pedido = Valor(Q_Pedidos, "SEQUENCIAL_PEDIDO");
    const std::string nome = NomeArquivoPesos(pedido);
    const std::string caminho = os::SafeJoin(PastaArquivosPesos, nome);
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro)) {
      MessageDlg("Arquivo: (" + nome + ") para importação não Encontrado!!!", mtError, {mbOK});
      Label3->Caption = "Erro na Busca de Arquivos...";
      Abort();
    }
    arquivos.emplace_back(pedido, caminho);
  }

  Label3->Caption = "Importando dados do arquivo...";
  struct Progresso {
    TLabel* label;
    ~Progresso() { label->Caption = ""; }
  } progresso{Label3};
  // The files are taken over whole or not at all: a file fixed after a refusal imports again
  // without doubling the boxes of the orders read before it.
  data::Transaction transacao(data::DatabaseByName("Data_Base"));
  for (const auto& [pedido, caminho] : arquivos) {
    const std::string nome = NomeArquivoPesos(pedido);
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) throw Exception("Arquivo: (" + nome + ") não pôde ser lido.");
    std::string linha;
    for (int numero = 1; std::getline(arquivo, linha); ++numero) {
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      if (Trim(linha).empty()) continue;
      const auto recusa = [&](const std::string& motivo) {
        throw Exception("Arquivo: (" + nome + ") linha " + std::to_string(numero) + ": " + motivo);
      };
      CaixaArquivoPesos caixa;
      try {
        caixa = LeLinhaArquivoPesos(linha);
      } catch (const EConvertError& e) {
        recusa(e.Message());
      }
      ReabreConsulta(Q_Produto, {{"CODIGO_PRODUTO", Variant(caixa.codigoProduto)}});
      if (Q_Produto.IsEmpty()) recusa("produto " + caixa.codigoProduto + " não cadastrado.");
      const Variant produto = Q_Produto.FieldByName("SEQUENCIAL_PRODUTO").AsVariant();
      ReabreConsulta(Q_ItemPedido, {{"SEQUENCIAL_PEDIDO", Variant(caixa.pedido)}, {"SEQUENCIAL_PRODUTO", produto}});
      if (Q_ItemPedido.IsEmpty())
        recusa("o produto " + caixa.codigoProduto + " não é item do pedido " + FormatFloat("0", caixa.pedido) + ".");
      Q_Ins_ItemPedidoLote.ParamByName("SEQUENCIAL_ITEM_PEDIDO")
          .SetValue(Q_ItemPedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
      Q_Ins_ItemPedidoLote.ParamByName("ID_LOTE").SetAsString(caixa.idLote);
      Q_Ins_ItemPedidoLote.ParamByName("PESO").SetAsFloat(caixa.peso);
      Q_Ins_ItemPedidoLote.ParamByName("NUMERO_CAIXA").SetAsString(caixa.numeroCaixa);
      Q_Ins_ItemPedidoLote.ParamByName("DATA_PRODUCAO").SetAsDateTime(caixa.dataProducao);
      Q_Ins_ItemPedidoLote.ParamByName("SEQUENCIAL_PRODUTO").SetValue(produto);
      Q_Ins_ItemPedidoLote.ParamByName("QUANTIDADE").SetAsFloat(caixa.quantidade);
      Q_Ins_ItemPedidoLote.ParamByName("DATA_MOVIMENTACAO").SetAsDateTime(Now());
      Q_Ins_ItemPedidoLote.ParamByName("PESO_EMBALAGEM").SetAsFloat(caixa.pesoEmbalagem);
      Q_Ins_ItemPedidoLote.ExecSQL();
    }
    Label3->Caption = "Atualizando dados nos pedidos...";
    Q_Atualiza_Item_Pedido.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
    Q_Atualiza_Item_Pedido.ExecSQL();
  }
  transacao.Commit();
  ReabreConsulta(Q_Item_Pedido, {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  AtualizaTotalItens();
}

// --- the truck-scale weighing ---

void TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick(TObject* /*Sender*/) {
  if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
  const auto recusa = [this](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    Abort();
  };
  const Variant pesagem = Romaneio().FieldByName("ID_PESAGEM").AsVariant();
  if (VarIsNull(pesagem))
    recusa("Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por favor verifique!");
  const Variant peso = BuscaValor("korva_pec.pesagem", "peso_liquido", "id_pesagem", "", pesagem);
  if (VarIsNull(peso)) recusa("Atenção: A Pesagem informada não foi localizada. Por favor verifique!");
  if (!EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Edit();
  Q_Item_Pedido.FieldByName("QUANTIDADE_PESO").SetValue(peso);
  CalculaPesoBrutoItem();
}

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TObject* /*Sender*/) {
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa de pesagens não disponível.");
  data::Query& romaneio = Romaneio();
  const Variant escolhido = F_PesquisaGlobal5->Open(kSqlPesquisaPesagem, 3, 1, 3, pgWordSearch, "",
                                                    {{"CODIGO_EMPRESA", romaneio.FieldByName("CODIGO_EMPRESA").AsVariant()}});
  if (VarIsNull(escolhido)) return;
  if (!EmEdicao(romaneio)) romaneio.Edit();
  romaneio.FieldByName("ID_PESAGEM").SetValue(escolhido);
  DBEdit13Exit(DBEdit13);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TObject* /*Sender*/) {
  data::Query& romaneio = Romaneio();
  const Variant pesagem = romaneio.FieldByName("ID_PESAGEM").AsVariant();
  if (VarIsNull(pesagem)) {
    DBEdit1->Enabled = true;
    cmbUF->Enabled = true;
    return;
  }
  const std::string mensagens = ValidaPesagem(NumeroOuZero(pesagem), Valor(romaneio, "SEQUENCIAL_ROMANEIO"));
  if (!mensagens.empty()) {
    MessageDlg(mensagens, mtWarning, {mbOK});
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    Abort();
  }
  constexpr const char* kNaoCancelada = " nvl(cancelado,0)  = 0 ";
  const Variant placa = BuscaValor("korva_pec.pesagem", "placa", "id_pesagem", kNaoCancelada, pesagem);
  if (!EmEdicao(romaneio)) romaneio.Edit();
  romaneio.FieldByName("PLACA_VEICULO").SetValue(placa);
  if (romaneio.FieldByName("PLACA_VEICULO").IsNull())
    Recusa("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!", mtWarning);
  const Variant uf = BuscaValor("korva_pec.pesagem", "uf_placa", "id_pesagem", kNaoCancelada, pesagem);
  romaneio.FieldByName("UF_PLACA").SetValue(uf);
  DBEdit1->Enabled = false;
  cmbUF->Enabled = Trim(VarToStr(uf)).empty();
}

}  // namespace korva::invoicing
