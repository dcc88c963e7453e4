#include "layouts/outbound_invoice/ferunto_blocos.h"

#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts::ferunto {
namespace {

std::string PesoOuQuantidade(const NoteContext& context, int pesoWidth, int quantidadeWidth) {
  const data::DataSet& item = *context.item;
  if (item.FieldByName("CODIGO_UNIDADE_MEDIDA_FATURAM").IsNull())
    return PreencheEsquerda(FormatFloat("#####.00", item.FieldByName("PESO_LIQUIDO").AsFloat()), pesoWidth);
  return PreencheEsquerda(FormatFloat("00#.###", item.FieldByName("QUANTIDADE").AsFloat()), quantidadeWidth);
}

std::string Cliente(const NoteContext& context, int length) {
  return Copy("Cliente: " + context.note.FieldByName("NOME_CLIENTE").AsString(), 1, length);
}

}  // namespace

std::string PesoOuQuantidade7(const NoteContext& context) { return PesoOuQuantidade(context, 7, 7); }
std::string PesoOuQuantidade10(const NoteContext& context) { return PesoOuQuantidade(context, 10, 8); }

std::string Cliente60(const NoteContext& context) { return Cliente(context, 60); }
std::string Cliente52(const NoteContext& context) { return Cliente(context, 52); }

std::string ValorTotal(const NoteContext& context) {
  return "Valor Total: " + FormatFloat(kMoney, context.note.FieldByName("VALOR_TOTAL").AsFloat());
}

std::string NumeroNota(const NoteContext& context) { return context.number.text; }

LinhaProdutor::Setting ProdutorEmpresa2() { return {2, "sif_producer_name_company_2", "FRIGORIFICO DRAVELTO S/A"}; }
LinhaProdutor::Setting ProdutorEmpresa6() { return {6, "sif_producer_name_company_6", "IND. COM. ALIM. QUINTAVO LTDA"}; }
LinhaProdutor::Setting ProdutorEmpresa9() { return {9, "sif_producer_name_company_9", "SORVENAL IND. COM. ALIM. LTDA."}; }

std::vector<Placement> Cabecalho(const PosicoesCabecalho& p) {
  std::vector<Placement> head = {
      {p.xx.line, p.xx.column, kStandard, Value::Text("XX")},
      {p.numero.line, p.numero.column, kExpandido, Value::NoteNumber()},
      {p.natureza.line, p.natureza.column, p.naturezaFont, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
      {p.cfop.line, p.cfop.column, kStandard, Value::Derived(blocos::CodigoOperacao)},
      {p.nome.line, p.nome.column, kStandard, Value::Field("NOME_CLIENTE")},
      {p.documento.line, p.documento.column, kStandard, Value::Derived(blocos::DocumentoCliente)},
      {p.emissao.line, p.emissao.column, kStandard, Value::Field("DATA_EMISSAO")},
      {p.endereco.line, p.endereco.column, kStandard, Value::Field("ENDERECO_CLIENTE")},
      {p.bairro.line, p.bairro.column, kStandard, Value::Field("BAIRRO_CLIENTE")},
      {p.cep.line, p.cep.column, kStandard, Value::Field("CEP_CLIENTE")},
      {p.saida.line, p.saida.column, kStandard, Value::Field("DATA_SAIDA")},
      {p.cidade.line, p.cidade.column, kStandard, Value::Field("CIDADE_CLIENTE")},
      {p.fone.line, p.fone.column, kStandard, Value::Field("FONE_CLIENTE")},
      {p.uf.line, p.uf.column, kStandard, Value::Field("UF_CLIENTE")},
      {p.inscricao.line, p.inscricao.column, kStandard, Value::Derived(blocos::InscricaoCliente)},
      {p.hora.line, p.hora.column, kStandard, Value::Field("HORA_SAIDA")},
  };
  for (const Lugar& stub : p.stubNumbers) head.push_back({stub.line, stub.column, kExpandido, Value::NoteNumber()});
  return head;
}

std::vector<Placement> Totais(const PosicoesTotais& p) {
  const auto a = [&](int i) { return p.columnsA[static_cast<std::size_t>(i)]; };
  const auto b = [&](int i) { return p.columnsB[static_cast<std::size_t>(i)]; };
  return {
      {p.lineA, a(0), kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
      {p.lineA, a(1), kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
      {p.lineA, a(2), kStandard,
       p.substituicaoZerada ? Value::Text("0,00") : Value::Field("BASE_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {p.lineA, a(3), kStandard,
       p.substituicaoZerada ? Value::Text("0,00") : Value::Field("IMPOSTO_ICMS_SUBSTITUICAO").Mask(kMoney)},
      {p.lineA, a(4), kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
      {p.lineB, b(1), kStandard, Value::Text("0,00")},
      {p.lineB, b(2), kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
      {p.lineB, b(3), kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
      {p.lineB, b(4), kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
  };
}

Placement CaixaFrete(const PosicoesTotais& p) {
  return {p.lineB, p.columnsB[0], kStandard, Value::Field("FRETE").Mask(kMoney)};
}

std::vector<Placement> Transporte(const PosicoesTransporte& p) {
  const auto peso = [&](const char* field) {
    const Value value = Value::Field(field).Mask("###.00");
    return p.pesoWidth > 0 ? value.Width(p.pesoWidth) : value;
  };
  return {
      {p.razao.line, p.razao.column, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
      {p.tipoFrete.line, p.tipoFrete.column, kStandard, Value::Field("TIPO_FRETE")},
      {p.placa.line, p.placa.column, p.placaFont, Value::Field("PLACA_VEICULO")},
      {p.cgc.line, p.cgc.column, kStandard, Value::Field("CGC_TRANSPORTADORA")},
      {p.endereco.line, p.endereco.column, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
      {p.cidade.line, p.cidade.column, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
      {p.uf.line, p.uf.column, kStandard, Value::Field("UF_TRANSPORTADORA")},
      {p.inscricao.line, p.inscricao.column, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
      {p.volumes.line, p.volumes.column, kStandard, Value::Field("QUANTIDADE_VOLUMES").WhenNotZero()},
      {p.especie.line, p.especie.column, kStandard, Value::Field("ESPECIE_VOLUMES")},
      {p.marca.line, p.marca.column, kStandard, Value::Field("MARCA")},
      {p.pesoBruto.line, p.pesoBruto.column, kStandard, peso("PESO_BRUTO")},
      {p.pesoLiquido.line, p.pesoLiquido.column, kStandard, peso("PESO_LIQUIDO")},
      {p.pedido.line, p.pedido.column, kStandard, Value::Derived(blocos::Pedido)},
  };
}

std::vector<LineColumn> Produto(const PosicoesProduto& p) {
  std::vector<LineColumn> columns = {
      {p.codigo, kStandard, Value::Field("CODIGO_PRODUTO").Mask("#######").Width(7)},
      {p.descricao, kStandard, Value::Field("DESCRICAO").Cut(40)},
      {p.quantidade, kStandard, Value::Field("QUANTIDADE").WhenNotZero().Mask("00#.###").Width(p.continuo ? 8 : 7)},
      {p.cst, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
      {p.unidade, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA").Cut(3)},
      {p.peso, kStandard, Value::Derived(p.continuo ? PesoOuQuantidade10 : PesoOuQuantidade7)},
      {p.unitario, kStandard, Value::Field("VALOR_UNITARIO").Mask(kMoney).Width(10)},
      {p.total, kStandard, Value::Field("TOTAL_ITEM").Mask(kMoney).Width(10)},
  };
  if (p.classificacao != 0)
    columns.push_back({p.classificacao, kStandard, Value::Field("CODIGO_CLASSIFICACAO").Cut(5)});
  return columns;
}

std::vector<SlotTitulo> TitulosEmLinhas(int firstLine, int lastLine, int number, int dueDate, int value) {
  std::vector<SlotTitulo> slots;
  for (int line = firstLine; line <= lastLine; ++line) slots.push_back({line, number, dueDate, value});
  return slots;
}

}  // namespace korva::layouts::ferunto
