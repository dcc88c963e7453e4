// The save rules of a load-list row of the invoicing screen: every post of Q_Romaneio (the
// detail form's save, the freight, closing and reopening, the mark column) runs them first; a
// rule that fails shows its message and abandons the post. The row reaches the database only
// when the detail form applies the cached updates, through Upd_Romaneio.
#include <cmath>

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo, TWinControl* foco = nullptr) {
  MessageDlg(mensagem, tipo, {mbOK});
  if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
  Abort();
}

void Abre(data::Query& query, const char* sql, const std::vector<std::pair<std::string, Variant>>& params) {
  query.SQL.SetText(sql);
  for (const auto& [name, value] : params) query.ParamByName(name).SetValue(value);
  query.Open();
}

double Numero(const data::DataSet& dataSet, const char* campo) {
  return NumeroOuZero(dataSet.FieldByName(campo).AsVariant());
}

bool Vazio(const data::DataSet& dataSet, const char* campo) { return Trim(dataSet.FieldByName(campo).AsString()).empty(); }

}  // namespace

bool TF_Faturamento::TransportadoraTerceiro(const Variant& transportadora) {
  data::Query query;
  Abre(query, kSqlTransportadoraTerceiro, {{"SEQUENCIAL_TRANSPORTADORA", transportadora}});
  if (query.IsEmpty()) {
    transp_conhecimento_tr = 0;
    return false;
  }
  transp_conhecimento_tr = Numero(query, "GERAR_CONHECIMENTO_TRANSPORTE");
  return Numero(query, "EMPRESAS") == 0;
}

void TF_Faturamento::Q_RomaneioBeforePost(data::DataSet& DataSet) {
  TF_Faturamento_Detalhe_Romaneio* detalhe = F_Faturamento_Detalhe_Romaneio;
  const bool detalheAberto = detalhe != nullptr;
  const bool detalheVisivel = detalheAberto && detalhe->Visible;
  TWinControl* lacre = detalheAberto ? detalhe->DBEdit6 : nullptr;
  TWinControl* pedidoCTe = detalheAberto ? detalhe->edtPedidoCTe : nullptr;
  data::Field& numeroLacre = DataSet.FieldByName("NUMERO_LACRE");
  const std::string lacreNovo = numeroLacre.AsString();
  const std::string lacreAntigo = VarToStr(numeroLacre.OldValue());

  // 1. A seal typed on a load list whose freight is being closed must come with the release.
  if (grava_romaneio && frete && lacreNovo != lacreAntigo && !lacreNovo.empty() &&
      Vazio(DataSet, "USUARIO_LIBERACAO_FATURAMENTO"))
    Recusa("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!", mtWarning);

  // 2. The transport-operation type goes with the transport-management integration.
  if (detalheAberto && grava_romaneio) {
    if (Q_Parametros.FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE").AsInteger() != 1)
      DataSet.FieldByName("ID_TIPO_OPERACAO_TRANSP").Clear();
    else if (Numero(DataSet, "ID_TIPO_OPERACAO_TRANSP") <= 0)
      Recusa("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.", mtInformation);
  }

  // 3. Only the mark changed: nothing more to check.
  data::Field& marca = DataSet.FieldByName("SELECAO_EDOC");
  if (Variant::Compare(marca.AsVariant(), marca.OldValue()) != 0) return;

  const Variant romaneio = DataSet.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  const double modalidade = Numero(DataSet, "CODIGO_MODALIDADE_FRETE");
  const bool precisaTransporte = modalidade != 2 && modalidade != 9;

  // 4. A first seal needs every order closed at shipping.
  if (detalheAberto && grava_romaneio && Trim(lacreAntigo).empty() && !Trim(lacreNovo).empty()) {
    data::Query pedidos;
    Abre(pedidos, kSqlPedidosNaoExpedidos, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    if (Numero(pedidos, "PEDIDOS") > 0) {
      MessageBox("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram encerrados na "
                 "Expedição. Por favor, verifique!",
                 ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
      if (lacre != nullptr && lacre->CanFocus()) lacre->SetFocus();
      Abort();
    }
  }

  // 5. A carrier where there is transport.
  if (detalheAberto && grava_romaneio && precisaTransporte && Vazio(DataSet, "SEQUENCIAL_TRANSPORTADORA"))
    Recusa("É necessário selecionar a Transportadora !", mtError);

  // 6. Hooks only on a bone-in load, and no more than it holds.
  if (detalheAberto && grava_romaneio && Numero(DataSet, "QUANTIDADE_GANCHO") != 0) {
    data::Query carga;
    Abre(carga, kSqlCarregamentoComOsso, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    if (carga.IsEmpty())
      Recusa("Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui carregamento de "
             "carne com osso!",
             mtError);
    const double quantidade = Numero(carga, "QUANTIDADE");
    if (std::fabs(Numero(DataSet, "QUANTIDADE_GANCHO")) > quantidade)
      Recusa("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (" +
                 FloatToStr(quantidade) + ")!",
             mtError);
  }

  // 7. A weighing when the company asks for the plate at shipping.
  if (detalheAberto && grava_romaneio && precisaTransporte &&
      Q_Parametros.FieldByName("SOLICITA_PLACA_EXPEDICAO").AsInteger() == 1 && DataSet.FieldByName("ID_PESAGEM").IsNull()) {
    MessageBox("É necessário informar uma pesagem para este romaneio.", "Faturamento", MB_ICONERROR | MB_OK);
    Abort();
  }

  // 8. The delivery sector's key follows its code.
  if (detalheAberto) {
    const Variant codigoSetor = DataSet.FieldByName("CODIGO_SETOR_ENTREGA").AsVariant();
    if (precisaTransporte && !VarIsNull(codigoSetor))
      DataSet.FieldByName("ID_SETOR_ENTREGA")
          .SetValue(BuscaValor("korva_ven.setor_entrega", "id_setor_entrega", "codigo_setor_entrega", "", codigoSetor));
    else
      DataSet.FieldByName("ID_SETOR_ENTREGA").Clear();
  }

  // 9. A carrier that issues CT-e needs its CT-e order.
  if (detalheVisivel && precisaTransporte &&
      TransportadoraTerceiro(DataSet.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsVariant()) &&
      transp_conhecimento_tr == 1 && DataSet.FieldByName("ID_CTE_PEDIDO").IsNull())
    Recusa("Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de Transporte.\r\nÉ necessário "
           "informar o Pedido CT-e. ",
           mtInformation, pedidoCTe);

  // 10. The CT-e order must be the carrier's, open and with balance.
  if (detalheAberto && precisaTransporte && !DataSet.FieldByName("ID_CTE_PEDIDO").IsNull()) {
    data::Query cte;
    Abre(cte, kSqlPedidoCTeRomaneio, {{"ID_CTE_PEDIDO", DataSet.FieldByName("ID_CTE_PEDIDO").AsVariant()}});
    if (cte.IsEmpty()) Recusa("Atenção! Pedido CT-e não cadastrado.", mtInformation, pedidoCTe);
    if (Numero(cte, "SEQUENCIAL_TRANSPORTADORA") != Numero(DataSet, "SEQUENCIAL_TRANSPORTADORA"))
      Recusa("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.", mtConfirmation, pedidoCTe);
    const std::string situacao = cte.FieldByName("SITUACAO").AsString();
    if (situacao == "F") Recusa("Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation, pedidoCTe);
    if (situacao == "C") Recusa("Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation, pedidoCTe);
    if (Numero(cte, "SALDO") <= 0)
      Recusa("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation, pedidoCTe);
  }

  // 11. The return note of a storage load list.
  if (DataSet.FieldByName("LOCAL_EXPEDICAO").AsString() == "A" && !DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) {
    data::Query nota;
    Abre(nota, kSqlNotaRetornoArmazem,
         {{"SEQUENCIAL_NOTA_ENTRADA", DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsVariant()},
          {"ID_ARMAZEM_EXPORTACAO", DataSet.FieldByName("ID_ARMAZEM_EXPORTACAO").AsVariant()},
          {"SEQUENCIAL_ROMANEIO", romaneio}});
    if (Numero(nota, "NOTAS") == 0)
      Recusa("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! ",
             mtError);
  }

  // 12. Freight values changed by hand need a justification.
  if (GravandoFreteRomaneio && Length(Trim(DataSet.FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE").AsString())) < 15)
    Recusa("É Necessário informar uma Justificativa maior que 15 caracteres", mtWarning);

  // 13, 14. The carrier, driver and deliverers must be active entities.
  if (precisaTransporte) {
    if (Numero(DataSet, "SEQUENCIAL_TRANSPORTADORA") > 0 && !Vazio(DataSet, "RAZAO_SOCIAL") &&
        EntidadeAtiva(NumeroOuZero(BuscaValor("korva_ven.transportadora", "id_entidade", "sequencial_transportadora", "",
                                              DataSet.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsVariant()))) == 0)
      Recusa("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", mtError);
    const struct {
      const char* codigo;
      const char* nome;
      const char* mensagem;
    } pessoas[] = {
        {"CODIGO_MOTORISTA", "MOTORISTA_NOME",
         "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
         "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
         "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const auto& pessoa : pessoas) {
      if (Numero(DataSet, pessoa.codigo) <= 0 || Vazio(DataSet, pessoa.nome)) continue;
      const Variant entidade = BuscaValor("korva_rh.funcionario", "id_entidade", "codigo_funcionario", "",
                                          DataSet.FieldByName(pessoa.codigo).AsVariant());
      if (EntidadeAtiva(NumeroOuZero(entidade)) == 0) Recusa(pessoa.mensagem, mtError);
    }
  }

  // 15. The vehicle must exist and be active.
  if (!DataSet.FieldByName("CODIGO_VEICULO").IsNull()) {
    data::Query veiculo;
    Abre(veiculo, kSqlVeiculo, {{"CODIGO_VEICULO", DataSet.FieldByName("CODIGO_VEICULO").AsVariant()}});
    if (veiculo.IsEmpty()) Recusa("Atenção! Veículo não localizado. Verifique!", mtWarning);
    if (veiculo.FieldByName("ATIVO_INATIVO").AsString() != "A")
      Recusa("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning);
  }
}

}  // namespace korva::invoicing
