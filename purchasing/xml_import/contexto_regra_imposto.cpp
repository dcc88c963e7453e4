#include "purchasing/xml_import/contexto_regra_imposto.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::purchasing {

int ContextoRegraImposto::Categoria() const {
  return tela_.SeqCategoriaEntrada.IsNullOrEmpty() ? 0 : tela_.SeqCategoriaEntrada.AsInteger();
}

bool ContextoRegraImposto::Devolucao() const {
  data::Query& categoria = tela_.q_CategoriaEntrada;
  return categoria.Active() && !categoria.IsEmpty() && categoria.FieldByName("DEVOLUCAO").AsInteger() == 1;
}

int ContextoRegraImposto::Enquadramento() const {
  return Devolucao() ? tela_.EnquadramentoCliente : tela_.EnquadramentoFornecedor;
}

std::string ContextoRegraImposto::EnquadramentoDescricao() const {
  return Devolucao() ? tela_.EnquadramentoClienteDescricao : tela_.EnquadramentoFornecedorDescricao;
}

std::string ContextoRegraImposto::CategoriaDescricao() const {
  data::Query& categoria = tela_.q_CategoriaEntrada;
  return categoria.Active() && !categoria.IsEmpty() ? categoria.FieldByName("Descrição").AsString() : std::string();
}

TDateTime ContextoRegraImposto::DataEntrada() const {
  TDateTime data = 0;
  return TryStrToDate(Trim(tela_.edt_Data->Text()), data) ? DateOf(data) : 0;
}

int ContextoRegraImposto::Entidade() const { return static_cast<int>(tela_.IdEntidade); }

std::string ContextoRegraImposto::Cabecalho(const std::string& imposto) const {
  data::DataSet& linha = tela_.RxMemoryData;
  return "Não foi encontrado uma Regra de impostos de " + imposto + " para entrada desse produto: \r Produto: " +
         linha.FieldByName("ProdutoPara").AsString() + " - " + linha.FieldByName("ProdutoDescricao").AsString() +
         "\r Categoria: " + tela_.SeqCategoriaEntrada.AsString() + " - " + CategoriaDescricao();
}

std::string ContextoRegraImposto::SemRegraIcms() const {
  return Cabecalho("ICMS") + "\r UF Origem: " + tela_.UF + "\r UF Destino: " + tela_.UfEmpresa +
         "\r Natureza: " + std::to_string(tela_.NaturezaEstabelecimento) +
         "\r Enquadramento: " + EnquadramentoDescricao() + "\r Data Entrada: " + tela_.edt_Data->Text();
}

std::string ContextoRegraImposto::SemRegraIpi() const {
  return Cabecalho("IPI") + "\r Fornecedor: " + FloatToStr(tela_.IdEntidade) + " - " + tela_.L_Remetente->Caption +
         "\r Data Entrada: " + tela_.edt_Data->Text() +
         "\rClassificação Fiscal: " + std::to_string(tela_.IdClassificacaoFiscal);
}

std::string ContextoRegraImposto::SemRegraPisCofins() const {
  return Cabecalho("PISCOFINS") + "\r UF Origem: " + tela_.UF + "\r UF Destino: " + tela_.UfEmpresa +
         "\r Natureza: " + std::to_string(tela_.NaturezaEstabelecimento) +
         "\r Enquadramento: " + EnquadramentoDescricao();
}

}  // namespace korva::purchasing
